# The libraries of the browser build (emscripten). scripts/build-web builds Debian's own
# sources of SDL2, Bullet, libpng and zlib with emcc into BOXWRIGHT_WEB_PREFIX and copies
# the header-only libraries (GLM, nlohmann-json, stb) there from their Debian packages.
set(BOXWRIGHT_WEB_PREFIX "" CACHE PATH "Where scripts/build-web installed the libraries built with emcc")
set(web_include "${BOXWRIGHT_WEB_PREFIX}/include")
set(web_lib "${BOXWRIGHT_WEB_PREFIX}/lib")
foreach(needed "${web_include}/glm" "${web_include}/SDL2/SDL.h" "${web_lib}/libSDL2.a"
               "${web_lib}/libBulletDynamics.a" "${web_lib}/libpng16.a" "${web_lib}/libz.a")
  if(NOT EXISTS "${needed}")
    message(FATAL_ERROR "${needed} is missing: build the browser version with scripts/build-web")
  endif()
endforeach()

# The C++ library of Debian's emscripten has no <coroutine>; cmake/web-compat gives it.
# Routines hand over to each other by symmetric transfer, which needs WebAssembly tail
# calls, and the JSON readers catch nlohmann-json's exceptions, which need WebAssembly's.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-compat")
add_compile_options(-mtail-call -fwasm-exceptions)
add_link_options(-mtail-call -fwasm-exceptions)

add_library(boxwright_engine_deps INTERFACE)
target_include_directories(boxwright_engine_deps SYSTEM INTERFACE "${web_include}")
target_compile_definitions(boxwright_engine_deps INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

add_library(boxwright_physics_deps INTERFACE)
target_include_directories(boxwright_physics_deps SYSTEM INTERFACE "${web_include}/bullet")
target_link_libraries(boxwright_physics_deps INTERFACE
  "${web_lib}/libBulletDynamics.a" "${web_lib}/libBulletCollision.a" "${web_lib}/libLinearMath.a")

add_library(boxwright_image_deps INTERFACE)
target_link_libraries(boxwright_image_deps INTERFACE "${web_lib}/libpng16.a" "${web_lib}/libz.a")

add_library(boxwright_text_deps INTERFACE)

# WebGL 2 is OpenGL ES 3.0; SDL's Emscripten backends give the canvas, its events and
# Web Audio.
add_library(boxwright_window_deps INTERFACE)
target_include_directories(boxwright_window_deps SYSTEM INTERFACE "${web_include}/SDL2")
target_link_libraries(boxwright_window_deps INTERFACE "${web_lib}/libSDL2.a")
target_link_options(boxwright_window_deps INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# The layers are linked whole (cmake/Layers.cmake); CMake knows no way to say so for
# emscripten, whose linker (wasm-ld) takes GNU ld's flags.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
    "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
