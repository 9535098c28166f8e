# The layers of the core, lowest first. Each folder directly under src/core
# is one layer and one static library; a layer may include its own headers
# and those of the layers it uses, directly or through a layer below. An
# include that reaches up (or sideways to a layer it does not use) fails the
# build: see check_layer_includes.cmake. docs/architecture.md draws the same
# table.
set(QUILLMARK_CORE_LAYERS
  base        # encodings, line ends, path names, the program's message texts
  files       # the safe writer and file facts
  platform    # interfaces to the system: prompt, clipboard, clock, choosers...
  editor      # the buffer, undo, colouring, loading and saving a document
  text        # HTML text services over the buffer: tags, entities, search
  settings    # the settings schema, store and preferences
  filechooser # the file chooser's model
  scripting   # event attributes and the script reference
  palette     # the element palette, custom buttons, the HTML reference
  preview     # previewing in browsers
  check       # the page check
  dialogs     # the element dialogs' models, readers and writers
  generators  # the JavaScript generators
  app         # the document manager and the window's own services
  project     # projects
)

set(QUILLMARK_LAYER_USES_base)
set(QUILLMARK_LAYER_USES_files base)
set(QUILLMARK_LAYER_USES_check base)
set(QUILLMARK_LAYER_USES_platform base)
set(QUILLMARK_LAYER_USES_editor files platform)
set(QUILLMARK_LAYER_USES_text editor)
set(QUILLMARK_LAYER_USES_settings editor)
set(QUILLMARK_LAYER_USES_filechooser text)
set(QUILLMARK_LAYER_USES_scripting text)
set(QUILLMARK_LAYER_USES_palette settings scripting)
set(QUILLMARK_LAYER_USES_preview settings text)
set(QUILLMARK_LAYER_USES_dialogs scripting filechooser)
set(QUILLMARK_LAYER_USES_generators dialogs)
set(QUILLMARK_LAYER_USES_app palette settings)
set(QUILLMARK_LAYER_USES_project app)

# Every layer `layer` may include, itself left out: the layers it uses and,
# through them, all the layers below those.
function(quillmark_layer_reach layer out)
  set(reach)
  set(pending ${QUILLMARK_LAYER_USES_${layer}})
  while(pending)
    list(POP_FRONT pending used)
    if(NOT used IN_LIST reach)
      list(APPEND reach ${used})
      list(APPEND pending ${QUILLMARK_LAYER_USES_${used}})
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()
