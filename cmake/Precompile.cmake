# FRAY_PCH: the headers most files include, compiled once for the game library and once for all
# the test executables instead of once a file. A file that forgets an include of its own still
# compiles with them, so tools/test turns this on for the gcc build only: the clang build, built
# without, still shows that every file includes what it uses.

set(fray_pch_standard <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional>
                      <string> <string_view> <unordered_map> <utility> <vector>)
set(fray_pch_runtime "${PROJECT_SOURCE_DIR}/src/host/Animation.h" "${PROJECT_SOURCE_DIR}/src/host/AudioSource.h"
                     "${PROJECT_SOURCE_DIR}/src/host/Behaviour.h" "${PROJECT_SOURCE_DIR}/src/host/Image.h"
                     "${PROJECT_SOURCE_DIR}/src/host/Node.h" "${PROJECT_SOURCE_DIR}/src/host/NumberFormat.h"
                     "${PROJECT_SOURCE_DIR}/src/host/PrefStore.h" "${PROJECT_SOURCE_DIR}/src/host/Runtime.h"
                     "${PROJECT_SOURCE_DIR}/src/host/Text.h")

target_precompile_headers(game PRIVATE ${fray_pch_standard} ${fray_pch_runtime})

# Every executable under tests/ that links GoogleTest shares the first one's header.
function(fray_test_targets dir out)
  set(found "")
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(libraries AND "GTest::gtest_main" IN_LIST libraries)
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    fray_test_targets("${subdirectory}" more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A header is compiled with its owner's definitions, and the window's tests carry SDL's
# (_DEFAULT_SOURCE, _REENTRANT...): they share one of their own. A target that cannot use its
# group's header fails the build (-Winvalid-pch, as an error), so a new group is never missed.
if(FRAY_TESTS)
  fray_test_targets("${PROJECT_SOURCE_DIR}/tests" fray_tests)
  foreach(target IN LISTS fray_tests)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    set(group plain)
    if("platform_sdl" IN_LIST libraries)
      set(group window)
    endif()
    if(NOT DEFINED fray_pch_${group})
      set(fray_pch_${group} ${target})
      target_precompile_headers(${target} PRIVATE <gtest/gtest.h> ${fray_pch_standard} <filesystem> <sstream>
                                ${fray_pch_runtime})
    else()
      target_precompile_headers(${target} REUSE_FROM ${fray_pch_${group}})
    endif()
  endforeach()
endif()
