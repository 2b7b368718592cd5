execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/web-libraries.sh OUTPUT_VARIABLE prefix
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# The header-only libraries are the system's, whose other headers must stay out of sight.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
foreach(library fmt glm nlohmann)
  file(CREATE_LINK /usr/include/${library} ${PROJECT_BINARY_DIR}/include/${library} SYMBOLIC)
endforeach()
target_include_directories(common_libraries SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/include)

# <fmt/core.h> only declares what a library defines; this stands in for that library.
file(CONFIGURE OUTPUT fmt.cpp CONTENT [[
#include <fmt/format-inl.h>
namespace fmt::detail {
template dragonbox::decimal_fp<float> dragonbox::to_decimal(float) noexcept;
template dragonbox::decimal_fp<double> dragonbox::to_decimal(double) noexcept;
template thousands_sep_result<char> thousands_sep_impl(locale_ref);
template char decimal_point_impl(locale_ref);
template void vformat_to(buffer<char>&, string_view, basic_format_args<format_context>, locale_ref);
}
]])
add_library(fmt STATIC ${PROJECT_BINARY_DIR}/fmt.cpp)
target_include_directories(fmt SYSTEM PRIVATE ${PROJECT_BINARY_DIR}/include)
target_link_libraries(common_libraries INTERFACE fmt)

target_include_directories(platform_libraries SYSTEM INTERFACE ${prefix}/include ${prefix}/include/SDL2)
foreach(library SDL2_image SDL2_ttf SDL2_mixer SDL2 freetype box2d deflate)
  target_link_libraries(platform_libraries INTERFACE ${prefix}/lib/lib${library}.a)
endforeach()
