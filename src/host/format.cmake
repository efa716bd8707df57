# Number text, colour markup and the dice; included by this folder's CMakeLists.
list(APPEND HOST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NumberFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Markup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Random.cpp
)
