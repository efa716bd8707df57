# The key-value store the game saves its progress in; included by this folder's CMakeLists.
list(APPEND HOST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Key.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MemoryBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrefStore.cpp
)
