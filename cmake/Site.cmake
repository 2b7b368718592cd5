# Packs the assets with the game, and gathers both and the page into "site" in the build folder.

# In a file, because the list of assets is long and a dollar sign does not survive the command line.
set(options [[
--bind -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_ES6=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall
]])
set(options_file ${PROJECT_BINARY_DIR}/link-options.txt)
set(link_inputs ${options_file})
foreach(file IN LISTS ASSET_FILES)
  string(APPEND options "--preload-file \"${ASSETS_OUTPUT}/${file}@/assets/${file}\"\n")
  # The index stands for the pictures.
  if(NOT file MATCHES "png$")
    list(APPEND link_inputs ${ASSETS_OUTPUT}/${file})
  endif()
endforeach()
file(GENERATE OUTPUT ${options_file} CONTENT "${options}")

# What the page's tests serve in the game's place when they need to see into it.
add_executable(probed apps/dizerod.cpp tests/web/Probe.cpp)
target_link_libraries(probed PRIVATE driver)
set_target_properties(probed PROPERTIES OUTPUT_NAME dizerod RUNTIME_OUTPUT_DIRECTORY probed)

set_property(TARGET dizerod probed APPEND PROPERTY LINK_OPTIONS @${options_file})
set_property(TARGET dizerod probed PROPERTY LINK_DEPENDS ${link_inputs})

add_custom_target(site
  COMMAND ${PROJECT_SOURCE_DIR}/tools/build_site.py ${PROJECT_SOURCE_DIR}/web ${PROJECT_BINARY_DIR}
  COMMENT "Gathering the site")
add_dependencies(site dizerod)
