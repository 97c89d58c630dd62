# The libraries that the engine links. All of them also build with the Android NDK.

find_package(fmt REQUIRED)
find_package(simdjson REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(libdeflate REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(re2 REQUIRED IMPORTED_TARGET re2)
# Its -pthread matters only when linking, and every file is compiled with the same flags.
set_property(TARGET PkgConfig::re2 PROPERTY INTERFACE_COMPILE_OPTIONS)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
