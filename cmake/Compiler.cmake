option(DIZEROD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
  add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers leave members to their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)

if(EMSCRIPTEN)
  # WebAssembly's own exceptions are hardly faster here, and would shut out older phones.
  add_compile_options(-fexceptions -fcoroutines-ts -Wno-deprecated-experimental-coroutine
                      -Wno-dollar-in-identifier-extension -Wno-gnu-zero-variadic-macro-arguments)
  add_link_options(-fexceptions)
endif()

if(DIZEROD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
