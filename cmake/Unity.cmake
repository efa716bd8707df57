# FRAY_UNITY: the files of each library and test executable compiled a few at a time as one
# translation unit, so the inline code of the standard library and GoogleTest is generated once a
# batch instead of once a file (under the sanitizers at -O0 that generation is most of a file's
# compile time).
#
# A batch shares one scope: a name one file defines in its anonymous namespace must not be
# defined by another file of its target, and a file that forgot an include may compile thanks to
# the file before it. tools/test builds with clang without this, so each file still has to stand
# alone. Of each set of files whose helpers share a name (the game's screens reuse short
# ones: Show, Write, Words...) all but one are compiled on their own: they are listed below, found
# by building with FRAY_UNITY_BATCH=0, where each target is one batch.
set(FRAY_UNITY_BATCH 8 CACHE STRING "Files a unity translation unit holds (0: all of a target's)")
set(fray_unity_alone
    src/box/OpenBoxResume.cpp
    src/pass/FrayPassPoint.cpp
    src/pass/FrayPassStadion.cpp
    src/platform/headless/Resolver.cpp
    src/platform/store/SqliteBackend.cpp
    src/scene/BoxOpening.cpp
    src/scene/CharacterDetail.cpp
    src/scene/CharacterList.cpp
    src/scene/Profile.cpp
    src/scene/TrophyRoad.cpp
    src/shell/MotionSwitch.cpp
    src/shell/Navigation.cpp
    src/shell/SaveAlert.cpp
    src/shell/Setings.cpp
    src/shell/SetingsLocal.cpp
    src/stats/LuckScreen.cpp)

include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)
fray_targets("${PROJECT_SOURCE_DIR}" fray_unity_targets)
set(fray_unity_folders "")
foreach(target IN LISTS fray_unity_targets)
  get_target_property(folder ${target} SOURCE_DIR)
  # Left be: the fuzzers (instrumented builds of their own) and the benchmarks (not built here).
  if(folder MATCHES "/(tests/fuzz|bench)$")
    continue()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${FRAY_UNITY_BATCH})
  list(APPEND fray_unity_folders ${folder})
endforeach()
list(REMOVE_DUPLICATES fray_unity_folders)
list(TRANSFORM fray_unity_alone PREPEND "${PROJECT_SOURCE_DIR}/")
set_source_files_properties(${fray_unity_alone} DIRECTORY ${fray_unity_folders}
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
