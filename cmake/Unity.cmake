# FRAY_UNITY: each test executable's files compiled a few at a time as one translation unit, so
# GoogleTest's and the standard library's inline code is generated once a batch instead of once a
# file (under the sanitizers at -O0 that generation is most of a test file's compile time).
#
# A batch shares one scope: a name a file defines in its anonymous namespace must be unique among
# the tests of its executable, and a file that forgot an include may compile thanks to the file
# before it. tools/test builds with clang without this, so each file still has to stand alone.
# The game's libraries stay one file a unit: their files reuse short helper names.
set(FRAY_UNITY_BATCH 8 CACHE STRING "Test files a unity translation unit holds (0: all of an executable's)")

include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)
fray_targets("${PROJECT_SOURCE_DIR}/tests" fray_unity_targets)
foreach(target IN LISTS fray_unity_targets)
  get_target_property(linked ${target} LINK_LIBRARIES)
  if(linked MATCHES "GTest::")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${FRAY_UNITY_BATCH})
  endif()
endforeach()
