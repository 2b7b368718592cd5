# Fills "assets" in the build folder. Sound and configuration are links, so editing them needs no build.
set(ASSETS_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSETS_OUTPUT ${PROJECT_BINARY_DIR}/assets)

find_path(FONT_FOLDER Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${FONT_FOLDER}/Quicksand-Medium.ttf ${FONT_FOLDER}/Quicksand-Bold.ttf
     DESTINATION ${ASSETS_OUTPUT}/fonts)

foreach(folder audio config)
  file(CREATE_LINK ${ASSETS_SOURCE}/${folder} ${ASSETS_OUTPUT}/${folder} SYMBOLIC)
endforeach()

# It runs in every build and works out by itself which drawings changed.
add_custom_target(assets
  COMMAND ${PROJECT_SOURCE_DIR}/tools/build_art.py ${ASSETS_SOURCE}/art ${ASSETS_OUTPUT}/art
  BYPRODUCTS ${ASSETS_OUTPUT}/art/index.txt
  COMMENT "Bringing the art up to date")

# What the game checks for as it starts, and all that the site ships.
file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS RELATIVE ${ASSETS_SOURCE} ${ASSETS_SOURCE}/art/*.svg
     ${ASSETS_SOURCE}/audio/*.ogg ${ASSETS_SOURCE}/config/*.json)
list(FILTER ASSET_FILES EXCLUDE REGEX "/_")
list(TRANSFORM ASSET_FILES REPLACE "svg$" "png")
list(APPEND ASSET_FILES art/index.txt fonts/Quicksand-Medium.ttf fonts/Quicksand-Bold.ttf files.txt)
file(GENERATE OUTPUT ${ASSETS_OUTPUT}/files.txt CONTENT "$<JOIN:${ASSET_FILES},\n>\n")
