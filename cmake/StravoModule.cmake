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

# One library target per directory: every *.cpp beside the CMakeLists.txt, and one
# test executable of the *_test.cpp files when tests are built.
#
#   stravo_module(<target> [DEPENDS <targets and libraries>...] [TEST_DEPENDS ...])
function(stravo_module name)
  cmake_parse_arguments(M "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(tests ${sources})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPENDS})
  endif()

  file(RELATIVE_PATH directory ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY STRAVO_MODULES "${name}=${directory}")

  if(tests AND STRAVO_BUILD_TESTS)
    add_executable(${name}_test ${tests})
    target_link_libraries(${name}_test PRIVATE ${name} ${M_TEST_DEPENDS} stravo_testsupport)
    stravo_test_compile_settings(${name}_test)
    if(TARGET stravo_test_pch)
      target_precompile_headers(${name}_test REUSE_FROM stravo_test_pch)
    endif()
    # Most of a full build is spent compiling tests, each source pulling in the same headers again.
    if(STRAVO_UNITY_TESTS)
      set_target_properties(${name}_test PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
      # GCC leaves a fixture in a source's anonymous namespace alone only while that source is the one compiled.
      target_compile_options(${name}_test PRIVATE -Wno-subobject-linkage)
    endif()
    # One CTest entry per executable: starting a sanitized process costs far more than most tests, and
    # GoogleTest's own output still names each failing test. Run from the top of the checkout, so that a test
    # writing beside itself instead of in a temporary folder leaves a file the test command finds.
    add_test(NAME ${name} COMMAND ${name}_test WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

# The core (foundation up to the solver and design engines) must build and run without windows: none of its
# targets may reach a window target through its link dependencies, directly or through another target.
set(STRAVO_WINDOW_TARGETS stravo_platform_ui stravo_platform_canvas stravo_platform_print stravo_platform_graph)
set(STRAVO_CORE_DIRECTORY_REGEX "^(foundation|units|fluids|fluids/steam|fluids/chemlib|files|files/settings|model|solver|design|model/[^/]+|solver/[^/]+|design/[^/]+)$")

function(stravo_check_core_links)
  get_property(modules GLOBAL PROPERTY STRAVO_MODULES)
  foreach(entry IN LISTS modules)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 core)
    list(GET pair 1 directory)
    if(NOT directory MATCHES "${STRAVO_CORE_DIRECTORY_REGEX}")
      continue()
    endif()
    # Breadth-first over the link graph, remembering how each target was reached for the message.
    set(queue ${core})
    set(seen ${core})
    set(via_${core} "${core}")
    while(queue)
      list(POP_FRONT queue current)
      get_target_property(type ${current} TYPE)
      set(links "")
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${current} LINK_LIBRARIES)
        if(direct)
          list(APPEND links ${direct})
        endif()
      endif()
      get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND links ${interface})
      endif()
      foreach(link IN LISTS links)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(NOT TARGET ${link} OR link IN_LIST seen)
          continue()
        endif()
        list(APPEND seen ${link})
        set(via_${link} "${via_${current}} -> ${link}")
        if(link IN_LIST STRAVO_WINDOW_TARGETS)
          message(FATAL_ERROR "The core target ${core} (${directory}/) links the window target ${link}: "
                              "${via_${link}}. Move what needs windows into a target of its own above it.")
        endif()
        list(APPEND queue ${link})
      endforeach()
    endwhile()
  endforeach()
endfunction()
