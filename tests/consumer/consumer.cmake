# Steps of the consumer tests, run with cmake -P. STEP selects one:
#   install       install BUILD_DIR into a fresh PREFIX
#   find_package  configure, build and run project/ against PREFIX
#   find_package_expat
#                 the same with EXPAT_PROJECT_DIR, the Expat binding alone
#   pkg_config    compile project/ with the flags pkg-config gives for PREFIX
#                 and run it
#   add_subdirectory
#                 build project/'s program in SUBPROJECT_DIR, which adds the
#                 runtime's SOURCE_DIR as a subdirectory, and run it; with
#                 TESTS=ON configure it with the runtime's tests on instead
#                 and check which tests that registers

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " cmd "${ARGN}")
    message(FATAL_ERROR "failed (${rc}): ${cmd}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Runs the program on the sample and on an invalid document.
function(check_program program)
  execute_process(COMMAND ${program} ${PROJECT_DIR}/guide.xml
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected "Guide\n  Install\n  Use\n    Skeletons\n      Recursion\n    Errors\n6 sections\n")
  if(NOT rc EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
    message(FATAL_ERROR "guide.xml: status ${rc}\nstdout:\n${out}\n"
      "stderr:\n${err}\nexpected stdout:\n${expected}")
  endif()

  # Validation is on: the schema the document names rejects it, and the
  # diagnostic names the place.
  execute_process(COMMAND ${program} ${PROJECT_DIR}/untitled.xml
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR NOT out STREQUAL "Guide\n"
      OR NOT err MATCHES "untitled\\.xml:6:[0-9]+ error: [^\n]+\n$")
    message(FATAL_ERROR "untitled.xml: status ${rc}\nstdout:\n${out}\n"
      "stderr:\n${err}")
  endif()
endfunction()

if(STEP STREQUAL "install")
  file(REMOVE_RECURSE ${PREFIX})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    --config ${CONFIG})
  foreach(f include/zemro/cxx/parser/xerces/document.hxx
      share/cmake/zemro-cxx/zemro-cxx-config.cmake
      share/cmake/zemro-cxx/zemro-cxx-config-version.cmake
      share/pkgconfig/zemro-cxx.pc bin/hello)
    if(NOT EXISTS ${PREFIX}/${f})
      message(FATAL_ERROR "not installed: ${f}")
    endif()
  endforeach()
  # Only the runtime's headers: the hello program's stay in the tree.
  file(GLOB_RECURSE extra RELATIVE ${PREFIX}/include ${PREFIX}/include/*)
  list(FILTER extra EXCLUDE REGEX "^zemro/cxx/.*\\.hxx$")
  if(extra)
    message(FATAL_ERROR "unexpected files in include/: ${extra}")
  endif()

elseif(STEP STREQUAL "find_package")
  file(REMOVE_RECURSE ${WORK_DIR})
  # Warnings count as errors, so the installed headers compile cleanly in
  # a program that is not this project.
  run(${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${WORK_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=${CONFIG}
    "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wpedantic -Werror"
    -DCMAKE_PREFIX_PATH=${PREFIX}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
  # The package came from the prefix, not from anywhere else.
  file(STRINGS ${WORK_DIR}/CMakeCache.txt dir REGEX "^zemro-cxx_DIR:")
  if(NOT dir STREQUAL "zemro-cxx_DIR:PATH=${PREFIX}/share/cmake/zemro-cxx")
    message(FATAL_ERROR "package found elsewhere: ${dir}")
  endif()
  run(${CMAKE_COMMAND} --build ${WORK_DIR} --config ${CONFIG})
  if(EXISTS ${WORK_DIR}/${CONFIG}/outline)
    check_program(${WORK_DIR}/${CONFIG}/outline)
  else()
    check_program(${WORK_DIR}/outline)
  endif()

elseif(STEP STREQUAL "find_package_expat")
  # The Expat binding alone, from the package's expat component.
  file(REMOVE_RECURSE ${WORK_DIR})
  run(${CMAKE_COMMAND} -S ${EXPAT_PROJECT_DIR} -B ${WORK_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=${CONFIG}
    "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wpedantic -Werror"
    -DCMAKE_PREFIX_PATH=${PREFIX} -DOUTLINE_DIR=${PROJECT_DIR}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
  run(${CMAKE_COMMAND} --build ${WORK_DIR} --config ${CONFIG})
  set(program ${WORK_DIR}/outline-expat)
  if(EXISTS ${WORK_DIR}/${CONFIG}/outline-expat)
    set(program ${WORK_DIR}/${CONFIG}/outline-expat)
  endif()
  execute_process(COMMAND ${program} ${PROJECT_DIR}/guide.xml
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected "Guide\n  Install\n  Use\n    Skeletons\n      Recursion\n    Errors\n6 sections\n")
  if(NOT rc EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
    message(FATAL_ERROR "guide.xml: status ${rc}\nstdout:\n${out}\n"
      "stderr:\n${err}\nexpected stdout:\n${expected}")
  endif()

elseif(STEP STREQUAL "pkg_config")
  file(REMOVE_RECURSE ${WORK_DIR})
  file(MAKE_DIRECTORY ${WORK_DIR})
  set(ENV{PKG_CONFIG_PATH} ${PREFIX}/share/pkgconfig)
  run(${PKG_CONFIG} --cflags --libs zemro-cxx)
  separate_arguments(flags UNIX_COMMAND "${out}")
  set(found FALSE)
  foreach(flag IN LISTS flags)
    if(flag MATCHES "^-I(.+)")
      file(REAL_PATH ${CMAKE_MATCH_1} dir)
      if(dir STREQUAL "${PREFIX}/include/zemro")
        set(found TRUE)
      endif()
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "no -I for ${PREFIX}/include/zemro in: ${out}")
  endif()
  run(${CXX} -std=c++17 -Wall -Wextra -Wpedantic -Werror
    ${PROJECT_DIR}/outline.cxx -o ${WORK_DIR}/outline ${flags})
  check_program(${WORK_DIR}/outline)

elseif(STEP STREQUAL "add_subdirectory")
  file(REMOVE_RECURSE ${WORK_DIR})
  set(options -S ${SUBPROJECT_DIR} -B ${WORK_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=${CONFIG}
    -DZEMRO_SOURCE_DIR=${SOURCE_DIR} -DOUTLINE_DIR=${PROJECT_DIR})

  if(NOT TESTS)
    # What a project gets by default: the runtime alone, no tests, no
    # program, no install rules of its own.
    run(${CMAKE_COMMAND} ${options}
      "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wpedantic -Werror")
    foreach(option ZEMRO_BUILD_TESTS ZEMRO_BUILD_HELLO ZEMRO_INSTALL)
      file(STRINGS ${WORK_DIR}/CMakeCache.txt value REGEX "^${option}:")
      if(NOT value STREQUAL "${option}:BOOL=OFF")
        message(FATAL_ERROR "as a subdirectory, ${option} is not off: ${value}")
      endif()
    endforeach()
    run(${CMAKE_COMMAND} --build ${WORK_DIR} --config ${CONFIG}
      --target outline)
    if(EXISTS ${WORK_DIR}/${CONFIG}/outline)
      check_program(${WORK_DIR}/${CONFIG}/outline)
    else()
      check_program(${WORK_DIR}/outline)
    endif()
  else()
    # The runtime's tests on inside another project: they configure, and the
    # consumer tests, which install the build, stay out since the install
    # rules do.
    run(${CMAKE_COMMAND} ${options} -DZEMRO_BUILD_TESTS=ON)
    run(${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR}/zemro -N)
    string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" tests "${out}")
    if(NOT tests)
      message(FATAL_ERROR "no tests registered:\n${out}")
    endif()
    string(REGEX MATCHALL "Test +#[0-9]+: consumer\\.[^\n]+" consumer
      "${out}")
    if(consumer)
      message(FATAL_ERROR "consumer tests registered without install rules: "
        "${consumer}")
    endif()
  endif()

else()
  message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()
