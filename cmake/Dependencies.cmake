# What any layer may use, and what only the engine may.
add_library(common_libraries INTERFACE)
add_library(platform_libraries INTERFACE)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT)

if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

find_package(box2d REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer libdeflate)
target_link_libraries(platform_libraries INTERFACE PkgConfig::SDL box2d::box2d)
