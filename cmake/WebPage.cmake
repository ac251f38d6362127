# The game as a web page in ${PROJECT_BINARY_DIR}/web: index.html, critter-tower.js, .wasm and
# .data (the resources and the UI's font, preloaded into the page's file system at /resources).
set(ct_web_out ${PROJECT_BINARY_DIR}/web)
set(ct_page ${PROJECT_SOURCE_DIR}/apps/critter-tower/web)

set_target_properties(critter-tower PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ct_web_out} SUFFIX .js)
target_link_options(critter-tower PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,callMain]
  # SDL's sound callback calls dynCall, which Emscripten's own SDL port pulls in; SDL built here
  # needs it named (in a file: the shell would take the $ of its name).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${ct_page}/library-functions.json
  -lidbfs.js
  --pre-js ${ct_page}/pre.js
  "SHELL:--preload-file ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/resources@/resources")
set_property(TARGET critter-tower APPEND PROPERTY LINK_DEPENDS ${ct_page}/pre.js
             ${ct_page}/library-functions.json)
configure_file(${ct_page}/index.html ${ct_web_out}/index.html COPYONLY)
