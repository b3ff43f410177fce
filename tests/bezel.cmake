# The bezel: layout table, pixel builders, art lookup, texts and whole frames
# drawn on a software renderer; also saves frames under looks/ to look at.
tvn_add_gtest(bezel_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/bezel/art_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bezel/canvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bezel/labels_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bezel/layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bezel/looks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bezel/panels_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bezel/render_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bezel/texts_test.cpp
  LIBS tvn_bezel)
