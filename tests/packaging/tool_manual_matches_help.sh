#!/usr/bin/env bash
# The manual page and the bash completion of qmark-tool must name every
# command and every option that `qmark-tool --help` lists, so that a command
# or option added to the tool cannot be left out of them unnoticed.
#   tool_manual_matches_help.sh QMARK-TOOL MANUAL COMPLETION
set -euo pipefail
tool=$1 manual=$2 completion=$3

help=$("$tool" --help)
# The commands are the first word of each indented usage line.
mapfile -t commands < <(sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' <<<"$help")
mapfile -t options < <(grep -oE '(^|[[ ])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[[ ]//' | sort -u)
((${#commands[@]} >= 5)) || { echo "too few commands read from --help: ${commands[*]}"; exit 1; }

# In the manual, hyphens are written \- and each command opens an entry.
manual_text=$(sed 's/\\-/-/g' "$manual")
completion_commands=$(sed -n 's/^ *local commands="\(.*\)"/\1/p' "$completion")
failures=0
for command in "${commands[@]}"; do
  if ! grep -qE "^\.(B|BR) $command( |\$)" <<<"$manual_text"; then
    echo "the manual has no entry for the command $command"; failures=1
  fi
  if ! grep -qw -- "$command" <<<"$completion_commands"; then
    echo "the completion does not offer the command $command"; failures=1
  fi
done
for option in "${options[@]}"; do
  if ! grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$manual_text"; then
    echo "the manual does not describe the option $option"; failures=1
  fi
  if ! grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$completion"; then
    echo "the completion does not offer the option $option"; failures=1
  fi
done
echo "commands: ${commands[*]}"
echo "options: ${options[*]}"
exit $failures
