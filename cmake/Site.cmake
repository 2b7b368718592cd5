# Packs the assets with the game, and gathers both and the page into "site" in the build folder.

# What the title and the screens over it need, which the page downloads before the first frame. The
# rest is listed in coming.txt, and comes while the title plays, its music first: a browser plays
# nothing before a touch anyway.
set(first_assets
  "^config/" "^files.txt$" "^art/index.txt$" "^fonts/" "^audio/click[.]ogg$" "^art/scenes/title[.]png$"
  "^art/ui/(tip|bubble|next|arrow|tap|button-[a-z]+)[.]png$" "^art/hero/(wing-back|body|wing-front)[.]png$"
  "^art/icons/(website|sound-on|sound-off)[.]png$")
set(coming_first "^audio/main-theme[.]ogg$")
# The page shows these while it loads, and gives the game its copies (SHARED in tools/build_site.py).
set(page_assets "^fonts/Quicksand-Bold[.]ttf$" "^art/scenes/logo[.]png$")

function(matches_any file patterns result)
  set(${result} FALSE PARENT_SCOPE)
  foreach(pattern IN LISTS patterns)
    if(file MATCHES "${pattern}")
      set(${result} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(coming)
set(coming_later)
set(preloaded coming.txt)
foreach(file IN LISTS ASSET_FILES)
  matches_any(${file} "${page_assets}" is_page_asset)
  matches_any(${file} "${first_assets}" is_first)
  matches_any(${file} "${coming_first}" is_coming_first)
  if(is_page_asset)
    # The page writes them.
  elseif(is_first)
    list(APPEND preloaded ${file})
  elseif(is_coming_first)
    list(APPEND coming ${file})
  else()
    list(APPEND coming_later ${file})
  endif()
endforeach()
list(APPEND coming ${coming_later})
file(GENERATE OUTPUT ${ASSETS_OUTPUT}/coming.txt CONTENT "$<JOIN:${coming},\n>\n")

# In a file, because the list of assets is long and a dollar sign does not survive the command line.
set(options [[
--bind -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_ES6=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall -sEXPORTED_RUNTIME_METHODS=FS
]])
set(options_file ${PROJECT_BINARY_DIR}/link-options.txt)
set(link_inputs ${options_file})
foreach(file IN LISTS preloaded)
  string(APPEND options "--preload-file \"${ASSETS_OUTPUT}/${file}@/assets/${file}\"\n")
  # The index stands for the pictures.
  if(NOT file MATCHES "png$")
    list(APPEND link_inputs ${ASSETS_OUTPUT}/${file})
  endif()
endforeach()
file(GENERATE OUTPUT ${options_file} CONTENT "${options}")

# What the page's tests serve in the game's place when they need to see into it.
add_executable(probed tests/web/Probe.cpp)
target_link_libraries(probed PRIVATE driver)
set_target_properties(probed PROPERTIES OUTPUT_NAME dizerod RUNTIME_OUTPUT_DIRECTORY probed)

set_property(TARGET dizerod probed APPEND PROPERTY LINK_OPTIONS @${options_file})
set_property(TARGET dizerod probed PROPERTY LINK_DEPENDS ${link_inputs})

add_custom_target(site
  COMMAND ${PROJECT_SOURCE_DIR}/tools/build_site.py ${PROJECT_SOURCE_DIR}/web ${PROJECT_BINARY_DIR}
  COMMENT "Gathering the site")
add_dependencies(site dizerod)
# The same site with the probed game, for tests that load it as a phone does.
add_custom_target(probed-site
  COMMAND ${PROJECT_SOURCE_DIR}/tools/build_site.py ${PROJECT_SOURCE_DIR}/web ${PROJECT_BINARY_DIR}
          ${PROJECT_BINARY_DIR}/probed
  COMMENT "Gathering the site of the probed game")
add_dependencies(probed-site probed)
