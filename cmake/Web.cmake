# The browser build (Emscripten). tools/web/build.sh configures it with the static libraries that
# tools/web/deps.sh builds; the page around it lives in web/.

# The game reports bad content and damaged saves through exceptions, so they must be caught.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Static installs name their targets ...-static; the game links the plain names.
foreach(package SDL2 SDL2_ttf SDL2_image SDL2_mixer)
  if(NOT TARGET ${package}::${package} AND TARGET ${package}::${package}-static)
    add_library(${package}::${package} INTERFACE IMPORTED)
    set_target_properties(${package}::${package} PROPERTIES INTERFACE_LINK_LIBRARIES ${package}::${package}-static)
  endif()
endforeach()

set(QB_WEB_FONT_FOLDER /usr/share/fonts/truetype/dejavu CACHE PATH "Where the DejaVu fonts are")

# quillbrook.js and quillbrook.wasm, with the fonts in quillbrook.data at the path the game looks
# for them. No threads (so no special headers for the page), memory that grows, the browser's
# storage for the save folder, and the page's debug hooks kept.
function(qb_web_link_options target)
  set(fonts ${QB_WEB_FONT_FOLDER})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_qb_debug_where,_qb_debug_shown,_qb_debug_write_frame_stats
    -sEXPORTED_RUNTIME_METHODS=ccall,FS
    # The helpers that SDL's browser code calls, which an SDL built apart does not pull in (in a
    # file: their names start with a dollar, which the link command would not keep).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/WebLibraryFunctions.json
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
endfunction()
