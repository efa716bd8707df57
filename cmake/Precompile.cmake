# FRAY_PCH: the standard library's and GoogleTest's headers, which nearly every file includes,
# compiled once for each group of targets instead of once a file. A file that forgets an include
# of its own still compiles with them, so tools/test turns this on for the gcc build only: the
# clang build, built without, still shows that every file includes what it uses.
#
# The game's own headers stay out: a precompiled header is a system header to gcc, so their
# warnings would go unseen, and they cost little to read (measured: a sample of the game's and
# the tests' files compiled as fast without them).
#
# Every library and executable of the tree that is built on the runtime (links `host`) takes
# part, found by walking the folders, so a new one needs nothing here. gcc takes a precompiled
# header only where every macro it was made with is defined alike, and the packages found through
# pkg-config (SDL) bring definitions that change the system headers: so each group, the tests or
# not, with each set of such packages, shares one header made by a target of its own that has
# only the group's flags. A target that cannot use its group's header fails the build
# (-Winvalid-pch, as an error), so a group that is wrong is never missed.

set(fray_pch_lib <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
                 <string_view> <unordered_map> <utility> <vector>)
set(fray_pch_test <gtest/gtest.h> ${fray_pch_lib} <filesystem> <sstream>)

include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)

# fray_pch_closure(TARGET OUT): TARGET and every target whose usage it takes, directly or not.
function(fray_pch_closure target out)
  set(seen ${target})
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    set(next "")
    get_target_property(imported ${current} IMPORTED)
    if(NOT imported)
      get_target_property(linked ${current} LINK_LIBRARIES)
      if(linked)
        list(APPEND next ${linked})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND next ${interface})
    endif()
    foreach(item IN LISTS next)
      # A package's imported target is seen only in its own folder: it is named, not followed.
      if(item MATCHES "^PkgConfig::" AND NOT item IN_LIST seen)
        list(APPEND seen ${item})
      elseif(TARGET ${item} AND NOT item IN_LIST seen)
        list(APPEND seen ${item})
        list(APPEND pending ${item})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

fray_targets("${PROJECT_SOURCE_DIR}" fray_pch_all)
foreach(target IN LISTS fray_pch_all)
  get_target_property(options ${target} COMPILE_OPTIONS)
  get_target_property(folder ${target} SOURCE_DIR)
  get_property(folder_options DIRECTORY "${folder}" PROPERTY COMPILE_OPTIONS)
  get_target_property(sources ${target} SOURCES)
  fray_pch_closure(${target} closure)
  # Left be: targets with flags of their own (the fuzzers' instrumentation), of no C++, or not
  # built on the runtime.
  if(NOT "${options}" STREQUAL "${folder_options}" OR NOT sources MATCHES "\\.cpp(;|$)" OR NOT "host" IN_LIST closure)
    continue()
  endif()
  set(kind lib)
  if("GTest::gtest" IN_LIST closure OR "GTest::gtest_main" IN_LIST closure)
    set(kind test)
  endif()
  set(packages "")
  foreach(item IN LISTS closure)
    if(item MATCHES "^PkgConfig::")
      list(APPEND packages ${item})
    endif()
  endforeach()
  list(SORT packages)
  string(MAKE_C_IDENTIFIER "${kind}_${packages}" group)
  if(NOT TARGET fray_pch_${group})
    # The group's own target: one empty file, compiled with the include path and options the
    # group's first target has from what it links (SDL's among them), without its definitions.
    # It links nothing, or each library of the runtime would wait on itself.
    set(empty "${PROJECT_BINARY_DIR}/fray_pch/${group}.cpp")
    file(CONFIGURE OUTPUT "${empty}" CONTENT "// The precompiled header's owner compiles nothing of its own.\n")
    add_library(fray_pch_${group} OBJECT "${empty}")
    target_include_directories(fray_pch_${group} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_compile_options(fray_pch_${group} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>)
    if(kind STREQUAL "test")
      target_link_libraries(fray_pch_${group} PRIVATE GTest::gtest)
    endif()
    target_precompile_headers(fray_pch_${group} PRIVATE ${fray_pch_${kind}})
  endif()
  target_precompile_headers(${target} REUSE_FROM fray_pch_${group})
endforeach()
