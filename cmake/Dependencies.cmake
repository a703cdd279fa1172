# Debian packages only; scripts/install-deps installs them.
find_package(nlohmann_json 3.10 REQUIRED)
find_package(glm REQUIRED)
find_package(Bullet REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf QUIET)
find_package(OpenGL REQUIRED)
find_package(PNG REQUIRED)

add_library(boxwright_deps INTERFACE)
target_link_libraries(boxwright_deps INTERFACE nlohmann_json::nlohmann_json glm::glm PNG::PNG)
# Bullet's headers are third-party: keep their warnings out of ours.
target_include_directories(boxwright_deps SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(boxwright_deps INTERFACE ${BULLET_LIBRARIES})
target_compile_definitions(boxwright_deps INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

add_library(boxwright_window_deps INTERFACE)
target_link_libraries(boxwright_window_deps INTERFACE SDL2::SDL2 OpenGL::GL)
if(TARGET SDL2_ttf::SDL2_ttf)
  target_link_libraries(boxwright_window_deps INTERFACE SDL2_ttf::SDL2_ttf)
endif()
