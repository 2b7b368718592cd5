# Packs the assets with the game, and gathers both and the page into "site" in the build folder.

# What the title and the screens over it need, which the page downloads before the first frame.
set(first_assets
  "^config/" "^files.txt$" "^art/index.txt$" "^fonts/" "^audio/click[.]ogg$" "^art/scenes/title[.]png$"
  "^art/ui/(tip|bubble|next|arrow|tap|button-[a-z]+|bar-back|bar-fill)[.]png$"
  "^art/hero/(wing-back|body|wing-front)[.]png$" "^art/icons/(website|sound-on|sound-off)[.]png$")
# The rest comes while the title plays, in packs in the order that a player meets them, so that what the
# next tap needs is in first; a screen waits for the packs of the files that it needs. Each pack holds
# what its screens show, also the pictures that the game made before them (the portraits, the equipment,
# the actors of the stages); a picture on a screen that did not wait for its pack, such as the pollen in
# the inventory, shows once it is in. The music waits behind the stage: a browser plays nothing before a
# touch, and the title plays on without it.
set(pack_map "^art/scenes/map[.]png$" "^art/ui/(stage-[a-z]+|star|star-empty|recipe-[a-z]+|panel|ribbon)[.]png$"
  "^art/zunira/(wing-back|body|face-fly|wing-front)[.]png$" "^art/icons/(back|lock|inventory|crafting|close)[.]png$")
set(pack_dilemma "^art/scenes/dialogue[.]png$" "^art/portraits/"
  "^art/ui/(portrait-frame|portrait-ring|hud-plate|bubble-tail|option)[.]png$")
set(pack_equipment "^art/ui/(slot|item-selected|item-frame|glow|item-cell|panel-inset|scroll-thumb|card|pill)[.]png$"
  "^art/icons/check[.]png$"
  "^art/items/(jetpack|helmet|slingshot|shield|sharing-gloves)-[1-3][.]png$")
set(pack_stage "^art/meadow/" "^art/stage/" "^art/particles/" "^art/zunira/"
  "^art/items/(polen|polen-dourado|folhagem-dourada|lavanda-magica|lasca-madeira-ancestral|mel-da-colmeia)[.]png$"
  "^art/(collector|companion|homing|sad|shooter|trovask)/" "^art/ui/(stick|shoot)-[a-z]+[.]png$"
  "^art/icons/(joystick|energy|timer|heart)[.]png$"
  "^audio/(boss|collect|enemy|heal|shield|slingshot|take)-[a-z-]+[.]ogg$")
set(pack_rewards "^art/scenes/hexagons[.]png$" "^art/ui/rays[.]png$" "^art/items/recipe-")
set(pack_music "^audio/gameplay-theme[.]ogg$" "^audio/main-theme[.]ogg$")
set(packs map dilemma equipment stage rewards music)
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

# coming.txt: a line for each file, with the number of its pack, in the order of the packs.
set(preloaded coming.txt)
set(last_pack 0)
foreach(name IN LISTS packs)
  math(EXPR last_pack "${last_pack} + 1")
endforeach()
foreach(number RANGE ${last_pack})
  set(pack_${number}_files)
endforeach()
foreach(file IN LISTS ASSET_FILES)
  matches_any(${file} "${page_assets}" is_page_asset)
  matches_any(${file} "${first_assets}" is_first)
  if(is_page_asset)
    # The page writes them.
    continue()
  elseif(is_first)
    list(APPEND preloaded ${file})
    continue()
  endif()
  # The first pack that takes it, else the last, which holds what no player meets on the way to a stage.
  set(number 0)
  set(found ${last_pack})
  foreach(name IN LISTS packs)
    matches_any(${file} "${pack_${name}}" is_in)
    if(is_in AND found EQUAL last_pack)
      set(found ${number})
    endif()
    math(EXPR number "${number} + 1")
  endforeach()
  list(APPEND pack_${found}_files "${found} ${file}")
endforeach()
set(coming)
foreach(number RANGE ${last_pack})
  list(APPEND coming ${pack_${number}_files})
endforeach()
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
