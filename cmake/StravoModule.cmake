# The settings every test source compiles with. The precompiled GoogleTest headers are shared by all test
# executables, which GCC accepts only when the flags and definitions match, so both take them from here.
# Test code is compiled without optimisation in Debug: the optimiser spends most of a sanitized build on the
# test macros' expansions, while the code under test keeps the build's own level.
function(stravo_test_compile_settings target)
  target_link_libraries(${target} PRIVATE GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    STRAVO_TESTDATA_DIR="${PROJECT_SOURCE_DIR}/testdata"
    STRAVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O0>)
endfunction()

# The test code of the window targets is compiled without the sanitizers: the window code it drives is still
# sanitized in its library, as is everything that reads outside input, and the test code itself reads none. The
# sanitizers make the compiler emit about 40 % more work per source, and window tests are most of those to come.
set(STRAVO_UNSANITIZED_WINDOW_TESTS OFF)
if(STRAVO_SANITIZE AND NOT STRAVO_SANITIZE_WINDOW_TESTS)
  set(STRAVO_UNSANITIZED_WINDOW_TESTS ON)
endif()

function(stravo_window_test_compile_settings target)
  if(STRAVO_UNSANITIZED_WINDOW_TESTS)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
  endif()
endfunction()

# Every test program's CTest entry runs its tests shuffled (GoogleTest's shuffle), so that a test passing only after
# another test's set-up fails instead of never. In the default configuration, whose test sources are compiled one by
# one and link in another order than the batches, the order is seeded from the clock and each program runs its tests
# STRAVO_TEST_REPEAT times (3 unless given), each time in another order, which also finds a test that passes only on
# a program's first run. The test command's batched build takes one fixed order (STRAVO_TEST_SEED, 2027 unless
# given): its verdict on a commit must not depend on the clock, and a new order dependence fails there for whoever
# adds it. A failed program's output names its seed ("Randomizing tests' orders with a seed of N");
# `--gtest_shuffle --gtest_random_seed=N` runs that order again. The window tests keep their order and run once
# (stravo_gui_test).
if(NOT DEFINED STRAVO_TEST_REPEAT)
  if(STRAVO_UNITY_TESTS)
    set(STRAVO_TEST_REPEAT 1)
  else()
    set(STRAVO_TEST_REPEAT 3)
  endif()
endif()
if(NOT DEFINED STRAVO_TEST_SEED AND STRAVO_UNITY_TESTS)
  set(STRAVO_TEST_SEED 2027)
endif()
set(STRAVO_TEST_ORDER GTEST_SHUFFLE=1)
if(DEFINED STRAVO_TEST_SEED)
  list(APPEND STRAVO_TEST_ORDER GTEST_RANDOM_SEED=${STRAVO_TEST_SEED})
endif()
if(STRAVO_TEST_REPEAT GREATER 1)
  list(APPEND STRAVO_TEST_ORDER GTEST_REPEAT=${STRAVO_TEST_REPEAT})
endif()

# One library target per directory: every *.cpp beside the CMakeLists.txt, and one
# test executable of the *_test.cpp files when tests are built.
#
#   stravo_module(<target> [DEPENDS <targets and libraries>...] [TEST_DEPENDS ...] [TEST_SHARDS <count>])
#   stravo_window_library(<target> [DEPENDS ...] [TEST_DEPENDS ...] [TEST_SHARDS <count>])
#
# TEST_SHARDS splits the test executable's CTest entry into that many, <target>_1of<count> and on, each running its
# share of the GoogleTest cases (GoogleTest's own sharding): for a long window test, whose shares then run side by
# side on displays of their own.
#
# stravo_window_library is the same for a target with windows, controls or drawing: it carries the
# STRAVO_WINDOW mark, which the check of the core's links reads (a target's folder says nothing). Every other
# library is core.
function(stravo_window_library name)
  stravo_module(${name} WINDOW ${ARGN})
endfunction()

function(stravo_module name)
  cmake_parse_arguments(M "WINDOW" "TEST_SHARDS" "DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(tests ${sources})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPENDS})
    # Most of a library source's compile is parsing the headers it shares with the sources beside it. A source
    # that must not share a batch says so beside its directory's stravo_module (SKIP_UNITY_BUILD_INCLUSION).
    if(STRAVO_UNITY_LIBRARIES)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${STRAVO_UNITY_LIBRARY_BATCH_SIZE})
      # As for the tests' batches: a class of a source using that source's anonymous namespace is no header's.
      target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPENDS})
  endif()

  set_target_properties(${name} PROPERTIES STRAVO_WINDOW ${M_WINDOW})
  file(RELATIVE_PATH directory ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY STRAVO_MODULES "${name}=${directory}")

  if(tests AND STRAVO_BUILD_TESTS)
    add_executable(${name}_test ${tests})
    target_link_libraries(${name}_test PRIVATE ${name} ${M_TEST_DEPENDS} stravo_testsupport)
    stravo_test_compile_settings(${name}_test)
    if(M_WINDOW AND STRAVO_UNSANITIZED_WINDOW_TESTS)
      stravo_window_test_compile_settings(${name}_test)
      target_precompile_headers(${name}_test REUSE_FROM stravo_window_test_pch)
    elseif(TARGET stravo_test_pch)
      target_precompile_headers(${name}_test REUSE_FROM stravo_test_pch)
    endif()
    # Most of a full build is spent compiling tests, each source pulling in the same headers again.
    if(STRAVO_UNITY_TESTS)
      set_target_properties(${name}_test PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
      # GCC leaves a fixture in a source's anonymous namespace alone only while that source is the one compiled.
      target_compile_options(${name}_test PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    # One CTest entry per executable: starting a sanitized process costs far more than most tests, and
    # GoogleTest's own output still names each failing test. Run from the top of the checkout, so that a test
    # writing beside itself instead of in a temporary folder leaves a file the test command finds.
    if(M_TEST_SHARDS GREATER 1)
      set(shards "")
      foreach(shard RANGE 1 ${M_TEST_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}_${shard}of${M_TEST_SHARDS} COMMAND ${name}_test WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
        set_property(TEST ${name}_${shard}of${M_TEST_SHARDS} APPEND PROPERTY ENVIRONMENT
                     GTEST_TOTAL_SHARDS=${M_TEST_SHARDS} GTEST_SHARD_INDEX=${index})
        list(APPEND shards ${name}_${shard}of${M_TEST_SHARDS})
      endforeach()
      set_property(GLOBAL PROPERTY STRAVO_TEST_SHARDS_${name} ${shards})
    else()
      add_test(NAME ${name} COMMAND ${name}_test WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
      set(shards ${name})
    endif()
    set_property(TEST ${shards} APPEND PROPERTY ENVIRONMENT ${STRAVO_TEST_ORDER})
  endif()
endfunction()

# A test that needs a display: the `gui` label (the test command gives those Xvfb and a window manager), and a
# toolkit complaint on its output fails it even when every check passed: a critical or warning of GTK, a GObject
# critical, or an assertion of wxWidgets. A person would have met the fault behind each. The messages of a virtual
# display's missing desktop services (dconf, D-Bus) are not among them. The toolkit's own memory is not ours to
# account for. A window left waiting for an answer that never comes (a box hidden behind another) ends the test at
# its time limit instead of holding the whole run: 20 minutes unless `TIMEOUT` says otherwise.
#
#   stravo_gui_test(<test> [TIMEOUT <seconds>])
set(STRAVO_TOOLKIT_COMPLAINTS "Gtk-CRITICAL" "Gtk-WARNING" "GLib-GObject-CRITICAL" "assert \".*\" failed in")
function(stravo_gui_test test)
  cmake_parse_arguments(G "" "TIMEOUT" "" ${ARGN})
  if(NOT G_TIMEOUT)
    set(G_TIMEOUT 1200)
  endif()
  # A test executable split in shards (TEST_SHARDS) is each of its shards.
  get_property(shards GLOBAL PROPERTY STRAVO_TEST_SHARDS_${test})
  if(NOT shards)
    set(shards ${test})
  endif()
  set_tests_properties(${shards} PROPERTIES LABELS gui FAIL_REGULAR_EXPRESSION "${STRAVO_TOOLKIT_COMPLAINTS}"
                       TIMEOUT ${G_TIMEOUT})
  set_property(TEST ${shards} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  # The window tests run once, in the order they are written: a repeat would lengthen the longest phase of the test
  # command, and the shuffle checks the headless tests' order only.
  set_property(TEST ${shards} APPEND PROPERTY ENVIRONMENT_MODIFICATION "GTEST_SHUFFLE=unset:" "GTEST_REPEAT=unset:"
               "GTEST_RANDOM_SEED=unset:")
endfunction()

# The targets a target links directly, private and interface, without the $<LINK_ONLY:...> wrapping.
function(stravo_direct_links target out)
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  list(TRANSFORM links REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
  set(${out} ${links} PARENT_SCOPE)
endfunction()

# The core must build and run without windows (the batch program, the tests and the benchmarks use it
# directly): no library without the window mark may reach a marked one through its link dependencies, directly
# or through another target.
function(stravo_check_core_links)
  get_property(modules GLOBAL PROPERTY STRAVO_MODULES)
  foreach(entry IN LISTS modules)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 core)
    list(GET pair 1 directory)
    get_target_property(window ${core} STRAVO_WINDOW)
    if(window)
      continue()
    endif()
    # Breadth-first over the link graph, remembering how each target was reached for the message.
    set(queue ${core})
    set(seen ${core})
    set(via_${core} "${core}")
    while(queue)
      list(POP_FRONT queue current)
      stravo_direct_links(${current} links)
      foreach(link IN LISTS links)
        if(NOT TARGET ${link} OR link IN_LIST seen)
          continue()
        endif()
        list(APPEND seen ${link})
        set(via_${link} "${via_${current}} -> ${link}")
        get_target_property(linkWindow ${link} STRAVO_WINDOW)
        if(linkWindow)
          message(FATAL_ERROR "The core target ${core} (${directory}/) links the window target ${link}: "
                              "${via_${link}}. Move what needs windows into a window target of its own above it "
                              "(stravo_window_library).")
        endif()
        list(APPEND queue ${link})
      endforeach()
    endwhile()
  endforeach()
endfunction()

# The floors: a directory may only depend on directories listed before it in STRAVO_DIRECTORIES, which is the
# order the modules were added in. A library linking one added after it fails the configure, naming the edge.
function(stravo_check_floors)
  get_property(modules GLOBAL PROPERTY STRAVO_MODULES)
  set(height 0)
  foreach(entry IN LISTS modules)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 directory)
    set(height_${name} ${height})
    set(directory_${name} ${directory})
    math(EXPR height "${height} + 1")
  endforeach()
  set(climbing "")
  foreach(entry IN LISTS modules)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 name)
    stravo_direct_links(${name} links)
    foreach(link IN LISTS links)
      if(DEFINED height_${link} AND height_${link} GREATER height_${name})
        list(APPEND climbing "${name} (${directory_${name}}/) -> ${link} (${directory_${link}}/)")
      endif()
    endforeach()
  endforeach()
  if(climbing)
    list(REMOVE_DUPLICATES climbing)
    list(JOIN climbing "\n  " edges)
    message(FATAL_ERROR "A target depends on one listed after it in STRAVO_DIRECTORIES:\n  ${edges}\n"
                        "Reorder the list if the order is wrong, or call upward through a link "
                        "(platform/Link.h) or move the code to the floor it needs.")
  endif()
endfunction()
