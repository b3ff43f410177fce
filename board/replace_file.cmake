# Files replaced whole or not at all: every file the program writes.
add_library(tvn_files STATIC ${CMAKE_CURRENT_LIST_DIR}/replace_file.cpp)
tvn_target_defaults(tvn_files)
