# Compile settings shared by every Gatehold target, carried by one interface library.
add_library(gatehold_options INTERFACE)
add_library(gatehold::options ALIAS gatehold_options)

target_compile_options(gatehold_options INTERFACE
  -Wall -Wextra -Wpedantic
  # Results must match across compilers and optimisation levels: no fused multiply-add.
  -ffp-contract=off)
# GCC 12 at -O3 reports string concatenations in the standard library as overlapping copies
# (GCC bug 105329); the warning says nothing about our code there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(gatehold_options INTERFACE -Wno-restrict)
endif()
if(GATEHOLD_WERROR)
  target_compile_options(gatehold_options INTERFACE -Werror)
endif()
if(GATEHOLD_SANITIZE)
  target_compile_options(gatehold_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(gatehold_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(gatehold_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(gatehold_options INTERFACE
  GATEHOLD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# Collects the sources of one layer. New files are picked up at the next build
# (CONFIGURE_DEPENDS), so adding a file pair never means editing a list.
function(gatehold_collect_sources out_var)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()
