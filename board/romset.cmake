# ROM set loading from a zip archive. PkgConfig::LIBZIP is global: the test
# ROM tool and the tests write zips with it too.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)

add_library(tvn_romset STATIC ${CMAKE_CURRENT_LIST_DIR}/romset.cpp)
tvn_target_defaults(tvn_romset)
target_link_libraries(tvn_romset PUBLIC PkgConfig::LIBZIP)
