# Debian packages only; scripts/install-deps installs them.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(nlohmann_json 3.10 REQUIRED)
find_package(glm REQUIRED)
find_package(Bullet REQUIRED)
find_package(SDL2 REQUIRED)
find_package(OpenGL REQUIRED)
find_package(PNG REQUIRED)

# What every layer's headers may use.
add_library(boxwright_engine_deps INTERFACE)
target_link_libraries(boxwright_engine_deps INTERFACE nlohmann_json::nlohmann_json glm::glm)
target_compile_definitions(boxwright_engine_deps INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

# Bullet serves the engine's physics only; its headers are on no other include path.
# They are third-party: keep their warnings out of ours.
add_library(boxwright_physics_deps INTERFACE)
target_include_directories(boxwright_physics_deps SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(boxwright_physics_deps INTERFACE ${BULLET_LIBRARIES})

# libpng reads and writes the engine's images; its headers stay in platform/image.
add_library(boxwright_image_deps INTERFACE)
target_link_libraries(boxwright_image_deps INTERFACE PNG::PNG)

# stb_truetype (libstb-dev) rasterises the interface's text in the engine's Font.
find_path(BOXWRIGHT_STB_INCLUDE_DIR stb/stb_truetype.h REQUIRED)
add_library(boxwright_text_deps INTERFACE)
target_include_directories(boxwright_text_deps SYSTEM INTERFACE ${BOXWRIGHT_STB_INCLUDE_DIR})

# SDL's headers only: the window layer opens SDL itself on its first call
# (src/platform/app/SdlOnDemand.cpp), so that a headless run never loads it.
add_library(boxwright_window_deps INTERFACE)
target_include_directories(boxwright_window_deps SYSTEM INTERFACE
                           $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(boxwright_window_deps INTERFACE OpenGL::GL ${CMAKE_DL_LIBS})
