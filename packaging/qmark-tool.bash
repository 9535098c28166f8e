# Bash completion for qmark-tool, the Quillmark editor's batch commands.
# Installed as bash-completion/completions/qmark-tool, where bash-completion
# loads it the first time qmark-tool is completed.

_qmark_tool() {
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion || return
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    fi

    local commands="rtf relative entities settings find compact strip-tags replace tables check --help"
    if ((cword == 1)); then
        mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
        return
    fi

    # The options each command takes; the text commands share -i, --project,
    # --truncate-at-nul and --.
    local batch="-i --project --truncate-at-nul --"
    local options files="html"
    case ${words[1]} in
    rtf) options="--start --truncate-at-nul" ;;
    relative) options="" files="any" ;;
    entities) options="--reverse $batch" ;;
    settings) options="" files="" ;;
    find) options="--types --text --date -r" files="folder" ;;
    compact | strip-tags) options="$batch" ;;
    tables) options="--style $batch" ;;
    replace) options="--match-case --whole-word $batch" files="any" ;;
    check) options="--project --truncate-at-nul --" ;;
    *) return ;;
    esac

    case $prev in
    --start)
        mapfile -t COMPREPLY < <(compgen -W "text tag comment" -- "$cur")
        return
        ;;
    --style)
        mapfile -t COMPREPLY < <(compgen -W "classic html5" -- "$cur")
        return
        ;;
    --date)
        mapfile -t COMPREPLY < <(compgen -W "hier aujourd-hui semaine-derniere cette-semaine mois-dernier ce-mois-ci" -- "$cur")
        return
        ;;
    --types)
        mapfile -t COMPREPLY < <(compgen -W "'*.htm;*.html' '*.html' '*.css' '*.txt'" -- "$cur")
        return
        ;;
    --text)
        return
        ;;
    --project)
        mapfile -t COMPREPLY < <(compgen -f -X '!*.proj' -- "$cur"; compgen -d -- "$cur")
        compopt -o filenames 2>/dev/null
        return
        ;;
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi
    case $files in
    html)
        mapfile -t COMPREPLY < <(compgen -f -X '!*.@(html|htm|shtml|asp|cfm|txt|css|HTML|HTM|SHTML|ASP|CFM|TXT|CSS)' -- "$cur"; compgen -d -- "$cur")
        compopt -o filenames 2>/dev/null
        ;;
    any)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        compopt -o filenames 2>/dev/null
        ;;
    folder)
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        compopt -o filenames 2>/dev/null
        ;;
    esac
}
complete -F _qmark_tool qmark-tool
