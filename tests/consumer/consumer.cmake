# Steps of the consumer tests, run with cmake -P. STEP selects one:
#   install       install BUILD_DIR into a fresh PREFIX
#   find_package  configure, build and run project/ against PREFIX
#   find_package_expat
#                 the same with EXPAT_PROJECT_DIR, the Expat binding alone
#   find_package_validating
#                 build VALIDATING_PROJECT_DIR against PREFIX, with the
#                 expat and validating components only, and run it
#   pkg_config    generate project/'s skeleton with PREFIX's zemro-skel, then
#                 compile project/ with the flags pkg-config gives for PREFIX
#                 and run it; the same for the print driver of its schema,
#                 with both bindings' flags
#   generate      zemro_cxx_generate() through the project GENERATE_DIR
#                 against PREFIX: the wrong arguments stop the configure with
#                 a message, the names it gives the headers are zemro-skel's,
#                 edits of a copy of project/'s schema and of a type map
#                 regenerate, and so do edits of the CATALOGS a schema's
#                 network include is read through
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

# Runs the program on the sample: its outline and nothing else.
function(check_guide program)
  execute_process(COMMAND ${program} ${PROJECT_DIR}/guide.xml
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected "Guide\n  Install\n  Use\n    Skeletons\n      Recursion\n    Errors\n6 sections\n")
  if(NOT rc EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
    message(FATAL_ERROR "guide.xml: status ${rc}\nstdout:\n${out}\n"
      "stderr:\n${err}\nexpected stdout:\n${expected}")
  endif()
endfunction()

# Runs the program on the sample and on an invalid document.
function(check_program program)
  check_guide(${program})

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

# Replaces text in a copied file, which must hold it.
function(edit file from to)
  file(READ ${file} text)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} does not hold: ${from}")
  endif()
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE ${file} "${text}")
endfunction()

# Configures the project GENERATE_DIR in BUILD_DIR with the arguments ARGS
# of zemro_cxx_generate(), separated by '|'.
function(configure_generate build args)
  run(${CMAKE_COMMAND} -S ${GENERATE_DIR} -B ${build} -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    "-DARGS=${args}")
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Builds BUILD_DIR; EXPECT is "generated" (the generator ran and the build
# passed), "up-to-date" (it did not run) or "fails" (it ran and the build
# failed), and the build's output is left in out. The generator's run is
# told by the schema it names, section.xsd unless a third argument names
# another.
function(rebuild build expect)
  set(schema section.xsd)
  if(ARGC GREATER 2)
    set(schema ${ARGV2})
  endif()
  string(REPLACE "." "\\." schema "${schema}")
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(out "${out}${err}")
  set(ran FALSE)
  if(out MATCHES "Generating the zemro-skel headers of ${schema}")
    set(ran TRUE)
  endif()
  if((expect STREQUAL "generated" AND (NOT rc EQUAL 0 OR NOT ran)) OR
      (expect STREQUAL "up-to-date" AND (NOT rc EQUAL 0 OR ran)) OR
      (expect STREQUAL "fails" AND (rc EQUAL 0 OR NOT ran)))
    message(FATAL_ERROR "build expected ${expect}: status ${rc}, "
      "generator ran: ${ran}\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# What an edit of a copy of project/'s schema regenerates: the named
# schema, an included one (known only through zemro-skel's make rule), and
# an included one that starts to define a complex type, whose header must
# be declared.
function(check_regeneration)
  set(src ${WORK_DIR}/regenerate-src)
  set(build ${WORK_DIR}/regenerate)
  file(COPY ${PROJECT_DIR}/section.xsd DESTINATION ${src})
  configure_generate(${build} "SCHEMAS|${src}/section.xsd")
  rebuild(${build} generated)
  set(header ${build}/zemro-skel/skeletons/section-skeleton.hxx)
  rebuild(${build} up-to-date)

  file(WRITE ${src}/level.xsd [[<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:attributeGroup name="level">
    <xs:attribute name="level" type="xs:unsignedInt"/>
  </xs:attributeGroup>
</xs:schema>
]])
  edit(${src}/section.xsd
    [[<xs:element name="section" type="section"/>]]
    [[<xs:include schemaLocation="level.xsd"/>
  <xs:element name="section" type="section"/>]])
  edit(${src}/section.xsd [[    </xs:sequence>]]
    [[    </xs:sequence>
    <xs:attributeGroup ref="level"/>]])
  rebuild(${build} generated)
  file(READ ${header} text)
  if(NOT text MATCHES "void level\\(const unsigned int&\\)")
    message(FATAL_ERROR "no level attribute in ${header}:\n${text}")
  endif()

  edit(${src}/level.xsd [[attribute name="level"]] [[attribute name="depth"]])
  rebuild(${build} generated)
  file(READ ${header} text)
  if(NOT text MATCHES "void depth\\(const unsigned int&\\)"
      OR text MATCHES "void level\\(")
    message(FATAL_ERROR "the edit of level.xsd is not in ${header}:\n${text}")
  endif()

  # level.xsd now has a header of its own, which the project does not
  # declare: the build fails, every time, with the name to declare.
  edit(${src}/level.xsd [[</xs:schema>]]
    [[  <xs:complexType name="note">
    <xs:sequence><xs:element name="text" type="xs:string"/></xs:sequence>
  </xs:complexType>
</xs:schema>]])
  foreach(attempt 1 2)
    rebuild(${build} fails)
    if(NOT out MATCHES "written, not declared \\(add them to HEADERS\\): level-skeleton\\.hxx"
        OR EXISTS ${header})
      message(FATAL_ERROR "attempt ${attempt}: no report of level-skeleton.hxx, "
        "or ${header} left behind:\n${out}")
    endif()
  endforeach()

  # A misspelt declaration is reported as well; the right one builds.
  configure_generate(${build}
    "SCHEMAS|${src}/section.xsd|HEADERS|levels-skeleton.hxx")
  rebuild(${build} fails)
  if(NOT out MATCHES "declared, not written: levels-skeleton\\.hxx")
    message(FATAL_ERROR "no report of levels-skeleton.hxx:\n${out}")
  endif()
  configure_generate(${build}
    "SCHEMAS|${src}/section.xsd|HEADERS|level-skeleton.hxx")
  rebuild(${build} generated)
  file(READ ${build}/zemro-skel/skeletons/level-skeleton.hxx text)
  if(NOT text MATCHES "class note")
    message(FATAL_ERROR "no type note in level-skeleton.hxx:\n${text}")
  endif()
endfunction()

# TYPE_MAPS: a map of project/'s section type reaches the generator, the
# header includes what it names and defaults to its type, and an edit of
# the map regenerates.
function(check_type_maps)
  set(src ${WORK_DIR}/type-maps-src)
  set(build ${WORK_DIR}/type-maps)
  file(COPY ${PROJECT_DIR}/section.xsd DESTINATION ${src})
  file(WRITE ${src}/section.map
    "complex section ::outline::section_value \"outline/value.hxx\"\n")
  configure_generate(${build} "SCHEMAS|${src}/section.xsd|TYPE_MAPS|${src}/section.map")
  rebuild(${build} generated)
  set(header ${build}/zemro-skel/skeletons/section-skeleton.hxx)
  file(READ ${header} text)
  if(NOT text MATCHES "\n#include \"outline/value\\.hxx\"\n"
      OR NOT text MATCHES "template <typename X = ::outline::section_value,")
    message(FATAL_ERROR "the type map is not in ${header}:\n${text}")
  endif()
  rebuild(${build} up-to-date)

  edit(${src}/section.map "::outline::section_value" "::outline::part")
  rebuild(${build} generated)
  file(READ ${header} text)
  if(NOT text MATCHES "template <typename X = ::outline::part,"
      OR text MATCHES "section_value")
    message(FATAL_ERROR "the edit of section.map is not in ${header}:\n${text}")
  endif()
endfunction()

# A schema that includes another by its network location, read through
# CATALOGS: a catalog naming, with nextCatalog, the one that maps the
# location to a local file. Nothing serves example.com; a change to either
# catalog regenerates, one to the second known only through the make rule.
function(check_catalogs)
  set(src ${WORK_DIR}/catalog-src)
  set(build ${WORK_DIR}/catalog)
  set(ns "urn:oasis:names:tc:entity:xmlns:xml:catalog")
  file(WRITE ${src}/wrap.xsd [[<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:include schemaLocation="http://example.com/schemas/note.xsd"/>
  <xs:element name="note" type="note"/>
</xs:schema>
]])
  foreach(version text title)
    file(WRITE ${src}/${version}/note.xsd "<?xml version=\"1.0\"?>
<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">
  <xs:complexType name=\"note\">
    <xs:sequence><xs:element name=\"${version}\" type=\"xs:string\"/></xs:sequence>
  </xs:complexType>
</xs:schema>
")
  endforeach()
  file(WRITE ${src}/catalog.xml
    "<catalog xmlns=\"${ns}\"><nextCatalog catalog=\"more/next.xml\"/></catalog>\n")
  file(WRITE ${src}/more/next.xml "<catalog xmlns=\"${ns}\">
  <rewriteURI uriStartString=\"http://example.com/schemas/\" rewritePrefix=\"../text/\"/>
</catalog>
")
  configure_generate(${build}
    "SCHEMAS|${src}/wrap.xsd|CATALOGS|${src}/catalog.xml|HEADERS|note-skeleton.hxx")
  rebuild(${build} generated wrap.xsd)
  set(header ${build}/zemro-skel/skeletons/note-skeleton.hxx)
  file(READ ${header} text)
  if(NOT text MATCHES "void text\\(")
    message(FATAL_ERROR "the included note.xsd is not text/note.xsd:\n${text}")
  endif()
  rebuild(${build} up-to-date wrap.xsd)

  edit(${src}/more/next.xml [[../text/]] [[../title/]])
  rebuild(${build} generated wrap.xsd)
  file(READ ${header} text)
  if(NOT text MATCHES "void title\\(" OR text MATCHES "void text\\(")
    message(FATAL_ERROR "the edit of more/next.xml is not in ${header}:\n${text}")
  endif()

  edit(${src}/catalog.xml [[<nextCatalog]] [[<!-- edited --><nextCatalog]])
  rebuild(${build} generated wrap.xsd)
endfunction()

if(STEP STREQUAL "install")
  file(REMOVE_RECURSE ${PREFIX})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    --config ${CONFIG})
  foreach(f include/zemro/cxx/parser/xerces/document.hxx
      share/cmake/zemro-cxx/zemro-cxx-config.cmake
      share/cmake/zemro-cxx/zemro-cxx-config-version.cmake
      share/cmake/zemro-cxx/zemro-cxx-skel-targets.cmake
      share/cmake/zemro-cxx/zemro-cxx-generate.cmake
      share/pkgconfig/zemro-cxx.pc bin/hello bin/zemro-skel)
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

elseif(STEP STREQUAL "find_package_validating")
  file(REMOVE_RECURSE ${WORK_DIR})
  run(${CMAKE_COMMAND} -S ${VALIDATING_PROJECT_DIR} -B ${WORK_DIR}
    -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=${CONFIG}
    "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wpedantic -Werror"
    -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
  run(${CMAKE_COMMAND} --build ${WORK_DIR} --config ${CONFIG})
  set(program ${WORK_DIR}/codes)
  if(EXISTS ${WORK_DIR}/${CONFIG}/codes)
    set(program ${WORK_DIR}/${CONFIG}/codes)
  endif()
  run(${program} AB123 ab123 AB12 none)
  if(NOT out STREQUAL "AB123 yes\nab123 no\nAB12 no\nnone yes\n")
    message(FATAL_ERROR "codes: unexpected output:\n${out}")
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
  check_guide(${program})

  # A package installed without the generator still serves the expat
  # component; the skel component is then reported missing.
  set(bare ${WORK_DIR}/bare-prefix)
  file(COPY ${PREFIX}/include ${PREFIX}/share DESTINATION ${bare})
  file(GLOB skel_files ${bare}/share/cmake/zemro-cxx/zemro-cxx-skel-targets*)
  if(NOT skel_files)
    message(FATAL_ERROR "no zemro-cxx-skel-targets files in ${PREFIX}")
  endif()
  file(REMOVE ${skel_files})
  file(WRITE ${WORK_DIR}/bare/CMakeLists.txt [[
cmake_minimum_required(VERSION 3.20)
project(bare LANGUAGES CXX)
find_package(zemro-cxx 0.1 REQUIRED COMPONENTS expat OPTIONAL_COMPONENTS skel)
if(NOT TARGET zemro::cxx-expat OR TARGET zemro::skel OR zemro-cxx_skel_FOUND
    OR NOT COMMAND zemro_cxx_generate)
  message(FATAL_ERROR "expat without the generator: wrong package")
endif()
]])
  run(${CMAKE_COMMAND} -S ${WORK_DIR}/bare -B ${WORK_DIR}/bare-build
    -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${bare}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)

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
  # The skeleton as a build without CMake makes it: the installed generator
  # run by hand.
  set(gen ${WORK_DIR}/gen)
  file(MAKE_DIRECTORY ${gen})
  run(${PREFIX}/bin/zemro-skel --output-dir ${gen} --namespace-map =outline
    ${PROJECT_DIR}/section.xsd)
  run(${CXX} -std=c++17 -Wall -Wextra -Wpedantic -Werror -I${gen}
    ${PROJECT_DIR}/outline.cxx -o ${WORK_DIR}/outline ${flags})
  check_program(${WORK_DIR}/outline)

  # A print driver built as the generator's guide builds one, with both
  # bindings' flags: its Xerces-C parse and that of --expat print the same
  # for the valid guide.
  run(${PKG_CONFIG} --cflags --libs zemro-cxx zemro-cxx-expat)
  separate_arguments(both UNIX_COMMAND "${out}")
  set(print ${WORK_DIR}/print)
  file(MAKE_DIRECTORY ${print})
  run(${PREFIX}/bin/zemro-skel --output-dir ${print} --generate-print-impl
    ${PROJECT_DIR}/section.xsd)
  run(${CXX} -std=c++17 -Wall -Wextra -Wpedantic -Werror -I${print}
    ${print}/section-print-driver.cxx -o ${WORK_DIR}/section-print ${both})
  run(${WORK_DIR}/section-print ${PROJECT_DIR}/guide.xml)
  set(xerces "${out}")
  run(${WORK_DIR}/section-print --expat ${PROJECT_DIR}/guide.xml)
  if(NOT out STREQUAL xerces OR NOT out MATCHES "^section\n  title: Guide\n")
    message(FATAL_ERROR "section-print: Xerces-C:\n${xerces}\n"
      "--expat:\n${out}")
  endif()

elseif(STEP STREQUAL "generate")
  file(REMOVE_RECURSE ${WORK_DIR})
  # Arguments after TARGET, separated by '|', and the message they give.
  set(cases
    "OPTIONS|--namespace-map|=x" "SCHEMAS is required"
    "SCHEMAS|one/none.xsd" "no schema 'one/none\\.xsd'"
    "SCHEMAS|one/note.xsd|OPTIONS|--output-dir|x" "--output-dir is set by the function"
    "SCHEMAS|one/note.xsd|OPTIONS|--depfile|x.d" "--depfile is set by the function"
    "SCHEMAS|one/note.xsd|OPTIONS|--header-suffix" "--header-suffix needs a value"
    "SCHEMAS|one/note.xsd|OPTIONS|--include-prefix|shop" "--include-prefix 'shop' is not a relative folder"
    "SCHEMAS|one/note.xsd|HEADERS|shop/a.hxx" "HEADERS takes file names"
    "SCHEMAS|one/note.xsd|TYPE_MAPS|one/none.map" "no type map 'one/none\\.map'"
    "NAMES|x|SCHEMAS|one/note.xsd" "unexpected arguments: NAMES"
    "SCHEMAS|one/note.xsd|CATALOGS|none.xml" "no catalog 'none\\.xml'")
  set(n 0)
  while(cases)
    list(POP_FRONT cases args expected)
    math(EXPR n "${n} + 1")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${GENERATE_DIR}
      -B ${WORK_DIR}/${n} -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${PREFIX}
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF "-DARGS=${args}"
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \n]+" " " err "${err}")
    if(rc EQUAL 0 OR NOT err MATCHES "zemro_cxx_generate: ${expected}")
      message(FATAL_ERROR "${args}: status ${rc}, expected '${expected}':\n"
        "${err}")
    endif()
  endwhile()

  # Two schemas of one file name: note and note1, as zemro-skel names them
  # (the build compares), with the suffix and under the include prefix.
  set(dir ${WORK_DIR}/named)
  configure_generate(${dir} "SCHEMAS|one/note.xsd|two/note.xsd|OPTIONS|--header-suffix|.hpp|--include-prefix|shop/|OUT_VAR|headers")
  set(gen ${dir}/zemro-skel/skeletons/shop)
  if(NOT out MATCHES "headers: ${gen}/note\\.hpp;${gen}/note1\\.hpp\n")
    message(FATAL_ERROR "OUT_VAR: not note.hpp and note1.hpp in ${gen}:\n${out}")
  endif()
  run(${CMAKE_COMMAND} --build ${dir})
  file(READ ${gen}/note1.hpp text)
  if(NOT text MATCHES "class note_two")
    message(FATAL_ERROR "note1.hpp is not two/note.xsd's:\n${text}")
  endif()

  check_regeneration()
  check_type_maps()
  check_catalogs()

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
    # The generator is built first, from the runtime's tree.
    run(${CMAKE_COMMAND} --build ${WORK_DIR} --config ${CONFIG}
      --target outline --parallel)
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
