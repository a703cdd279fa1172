# The browser build's page: boxwright.js and boxwright.wasm, the assets and the game's
# font packed into boxwright.data, and index.html that fills a phone's screen with the
# canvas. The saved game lives in the browser's IndexedDB (storage.pre.js).
set(web_page "${CMAKE_SOURCE_DIR}/src/platform/app/web")
set(web_font "/usr/share/fonts/truetype/comfortaa")
foreach(font Comfortaa-Regular.ttf Comfortaa-Bold.ttf)
  if(NOT EXISTS "${web_font}/${font}")
    message(FATAL_ERROR "${web_font}/${font} is missing: install fonts-comfortaa")
  endif()
endforeach()
set_target_properties(boxwright PROPERTIES SUFFIX ".js")
target_link_options(boxwright PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web -lidbfs.js
  "-sEXPORTED_FUNCTIONS=['_main','_boxwright_tap_hint']" "-sEXPORTED_RUNTIME_METHODS=['FS']"
  # SDL's Web Audio backend calls these from its JavaScript (a file keeps their "$" from the shell).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_page}/sdl-library-functions.json"
  "SHELL:--pre-js ${web_page}/storage.pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_font}/Comfortaa-Regular.ttf@${web_font}/Comfortaa-Regular.ttf"
  "SHELL:--preload-file ${web_font}/Comfortaa-Bold.ttf@${web_font}/Comfortaa-Bold.ttf")
# The packed assets change without any source changing: relink when one does.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set_property(TARGET boxwright APPEND PROPERTY LINK_DEPENDS ${web_assets} "${web_page}/storage.pre.js")
configure_file("${web_page}/index.html" "${CMAKE_BINARY_DIR}/index.html" COPYONLY)
