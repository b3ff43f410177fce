# SDL3: the copy that tools/setup-sdl3.sh builds into third_party/sdl3 comes
# first, a system install second. Link it with SDL3::SDL3.
find_package(SDL3 3.2 CONFIG REQUIRED HINTS "${PROJECT_SOURCE_DIR}/third_party/sdl3")

# The project's own copy is no system library: binaries carry its folder in
# their run path, in the build tree and once installed alike.
cmake_path(GET SDL3_DIR PARENT_PATH _tvn_sdl3_libdir)
cmake_path(GET _tvn_sdl3_libdir PARENT_PATH _tvn_sdl3_libdir)
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${_tvn_sdl3_libdir}" NORMALIZE _tvn_sdl3_own)
if(_tvn_sdl3_own)
  list(APPEND CMAKE_BUILD_RPATH "${_tvn_sdl3_libdir}")
  list(APPEND CMAKE_INSTALL_RPATH "${_tvn_sdl3_libdir}")
endif()
message(STATUS "SDL3 ${SDL3_VERSION} from ${_tvn_sdl3_libdir}")
