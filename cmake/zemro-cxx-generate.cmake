# zemro_cxx_generate(): runs zemro-skel at build time over a target's
# schemas and compiles the target against the skeletons it writes.
#
#   zemro_cxx_generate(TARGET <target>
#                      SCHEMAS <schema.xsd>...
#                      [OUTPUT_DIR <dir>]
#                      [HEADERS <header>...]
#                      [CATALOGS <catalog.xml>...]
#                      [DEPENDS <file>...]
#                      [OPTIONS <zemro-skel option>...]
#                      [TYPE_MAPS <file>...]
#                      [OUT_VAR <variable>])
#
# TARGET     a target defined in the current directory; it gets the headers
#            as sources (so it waits for them) and OUTPUT_DIR as an include
#            directory (PUBLIC, INTERFACE for an interface library). A
#            custom target (add_custom_target) only runs the generator: the
#            targets that compile the headers depend on it and add OUTPUT_DIR
#            themselves, so that several share one run.
# SCHEMAS    the schemas named on zemro-skel's command line, relative to the
#            current source directory. Each gives the header <stem><suffix>.
# OUTPUT_DIR the include directory, relative to the current binary
#            directory; default ${CMAKE_CURRENT_BINARY_DIR}/zemro-skel/<target>.
#            With --include-prefix DIR/ the headers go into OUTPUT_DIR/DIR/.
# HEADERS    the file names of the other files zemro-skel writes: the header
#            of an included or imported schema that defines complex types,
#            and those of options such as --generate-print-impl or
#            --generate-copy-impl (a .cxx among them, such as a driver, is
#            compiled into the target).
# CATALOGS   XML catalogs that zemro-skel reads schema locations through
#            (--catalog, in order), relative to the current source
#            directory; a change to one regenerates, and so does a change to
#            a catalog one of them names (through the make rule).
# DEPENDS    more files whose change regenerates; only needed where the
#            generator has no DEPFILE support (the documents the schemas
#            include are otherwise tracked through zemro-skel's --depfile).
# OPTIONS    further zemro-skel options (--namespace-map, --location-map,
#            --header-suffix, --include-prefix ...), run in the current
#            source directory; --output-dir and --depfile are the function's.
# TYPE_MAPS  type-map files, relative to the current source directory, each
#            given to zemro-skel as --type-map; a change to one regenerates.
# OUT_VAR    set to the full paths of the headers.
#
# The generator is the target zemro::skel: the in-tree zemro-skel when the
# runtime is a subproject built with ZEMRO_BUILD_SKEL, the installed one
# when the package was found. After every run the headers zemro-skel wrote
# are compared with those declared, and a difference fails the build.
#
# Run as a script (cmake -P) this file is that comparison.

include_guard(GLOBAL)

if(CMAKE_VERSION VERSION_LESS 3.20)
  function(zemro_cxx_generate)
    message(FATAL_ERROR "zemro_cxx_generate needs CMake 3.20 or later")
  endfunction()
  return()
endif()
cmake_policy(VERSION 3.20)

# The build-time comparison: DEPFILE holds zemro-skel's make rule, whose
# targets are the headers it wrote; the headers declared follow "--".
function(_zemro_cxx_generate_check)
  set(declared)
  set(after_dashes FALSE)
  math(EXPR last "${CMAKE_ARGC} - 1")
  foreach(i RANGE 1 ${last})
    if(after_dashes)
      list(APPEND declared "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
      set(after_dashes TRUE)
    endif()
  endforeach()

  # The first line of the rule: "target target...:" and maybe " \".
  file(STRINGS "${DEPFILE}" lines LIMIT_COUNT 1)
  if(NOT lines MATCHES "^(.*):( \\\\)?$")
    message(FATAL_ERROR "${DEPFILE}: not a make rule: ${lines}")
  endif()
  set(targets "${CMAKE_MATCH_1}")
  string(REPLACE "\\ " "<zemro-space>" targets "${targets}")
  string(REPLACE "\\#" "#" targets "${targets}")
  string(REPLACE "$$" "$" targets "${targets}")
  string(REPLACE " " ";" targets "${targets}")
  set(written)
  foreach(t IN LISTS targets)
    string(REPLACE "<zemro-space>" " " t "${t}")
    list(APPEND written "${t}")
  endforeach()

  set(declared_real)
  set(missing)
  foreach(d IN LISTS declared)
    set(real "${d}")
    if(EXISTS "${d}")
      file(REAL_PATH "${d}" real)
    endif()
    list(APPEND declared_real "${real}")
    if(NOT real IN_LIST written)
      get_filename_component(name "${d}" NAME)
      list(APPEND missing "${name}")
    endif()
  endforeach()
  set(extra)
  foreach(w IN LISTS written)
    if(NOT w IN_LIST declared_real)
      get_filename_component(name "${w}" NAME)
      list(APPEND extra "${name}")
    endif()
  endforeach()
  if(NOT missing AND NOT extra)
    return()
  endif()

  # Removed, so that the next build runs the generator again rather than
  # taking these for up to date.
  file(REMOVE ${written} ${declared})
  set(report "")
  if(missing)
    list(JOIN missing " " m)
    string(APPEND report "\n  declared, not written: ${m}")
  endif()
  if(extra)
    list(JOIN extra " " e)
    string(APPEND report
      "\n  written, not declared (add them to HEADERS): ${e}")
  endif()
  message(FATAL_ERROR
    "zemro_cxx_generate: the headers differ from those declared:${report}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  _zemro_cxx_generate_check()
  return()
endif()

function(zemro_cxx_generate)
  set(fn zemro_cxx_generate)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;OUTPUT_DIR;OUT_VAR"
    "SCHEMAS;HEADERS;CATALOGS;DEPENDS;OPTIONS;TYPE_MAPS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${fn}: unexpected arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_TARGET)
    message(FATAL_ERROR "${fn}: TARGET is required")
  endif()
  set(target ${arg_TARGET})
  if(NOT TARGET ${target})
    message(FATAL_ERROR "${fn}: '${target}' is not a target")
  endif()
  get_target_property(aliased ${target} ALIASED_TARGET)
  get_target_property(imported ${target} IMPORTED)
  if(aliased OR imported)
    message(FATAL_ERROR
      "${fn}: '${target}' is an alias or imported target; name a target "
      "this project builds")
  endif()
  # A custom command's outputs belong to a target of its own directory.
  get_target_property(target_dir ${target} SOURCE_DIR)
  if(NOT target_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    message(FATAL_ERROR
      "${fn}: call it in the directory that defines '${target}' "
      "(${target_dir})")
  endif()
  if(NOT arg_SCHEMAS)
    message(FATAL_ERROR "${fn}: SCHEMAS is required")
  endif()
  if(NOT TARGET zemro::skel)
    message(FATAL_ERROR
      "${fn}: zemro-skel is not available. Build the runtime with "
      "ZEMRO_BUILD_SKEL=ON (as a subproject: set(ZEMRO_BUILD_SKEL ON) "
      "before add_subdirectory), or use an installed package that has it "
      "(find_package(zemro-cxx COMPONENTS ... skel)).")
  endif()

  # What the options change in the names and places of the headers.
  set(suffix "-skeleton.hxx")
  set(prefix "")
  list(LENGTH arg_OPTIONS count)
  set(i 0)
  while(i LESS count)
    list(GET arg_OPTIONS ${i} option)
    math(EXPR next "${i} + 1")
    if(option MATCHES "^--(output-dir|depfile)$")
      message(FATAL_ERROR
        "${fn}: ${option} is set by the function (see OUTPUT_DIR)")
    elseif(option MATCHES "^(--help|-h|--version)$")
      message(FATAL_ERROR "${fn}: with ${option} zemro-skel writes no header")
    elseif(option MATCHES
        "^--(header-suffix|include-prefix|namespace-map|location-map|type-map|catalog)$")
      if(NOT next LESS count)
        message(FATAL_ERROR "${fn}: ${option} needs a value")
      endif()
      list(GET arg_OPTIONS ${next} value)
      if(option STREQUAL "--header-suffix")
        set(suffix "${value}")
      elseif(option STREQUAL "--include-prefix")
        set(prefix "${value}")
      endif()
      set(i ${next})
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  if(suffix STREQUAL "" OR suffix MATCHES "/")
    message(FATAL_ERROR
      "${fn}: --header-suffix '${suffix}' is not a file name ending")
  endif()
  if(NOT prefix STREQUAL "" AND (IS_ABSOLUTE "${prefix}"
      OR NOT prefix MATCHES "/$"))
    message(FATAL_ERROR
      "${fn}: --include-prefix '${prefix}' is not a relative folder such "
      "as shop/, where the headers are written under OUTPUT_DIR")
  endif()

  if(arg_OUTPUT_DIR)
    get_filename_component(include_dir "${arg_OUTPUT_DIR}" ABSOLUTE
      BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  else()
    set(include_dir "${CMAKE_CURRENT_BINARY_DIR}/zemro-skel/${target}")
  endif()
  cmake_path(SET header_dir NORMALIZE "${include_dir}/${prefix}")
  # zemro-skel writes resolved paths into its make rule; the outputs are
  # named the same way, so that the rule's targets are the outputs even
  # under a build folder reached through a symbolic link.
  file(MAKE_DIRECTORY "${header_dir}")
  file(REAL_PATH "${include_dir}" include_dir)
  file(REAL_PATH "${header_dir}" header_dir)

  # The header of each named schema, named as zemro-skel names it: the
  # file name up to its last dot, numbered when a stem is taken already.
  set(schemas)
  set(schema_files)
  set(names)
  set(headers)
  set(taken)
  foreach(schema IN LISTS arg_SCHEMAS)
    get_filename_component(path "${schema}" ABSOLUTE
      BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_source_file_property(generated "${path}" GENERATED)
    if(NOT EXISTS "${path}" AND NOT generated)
      message(FATAL_ERROR "${fn}: no schema '${schema}' (${path})")
    endif()
    list(APPEND schemas "${path}")
    set(real "${path}")
    if(EXISTS "${path}")
      file(REAL_PATH "${path}" real)
    endif()
    if(real IN_LIST schema_files)
      continue()
    endif()
    list(APPEND schema_files "${real}")
    get_filename_component(name "${path}" NAME)
    list(APPEND names "${name}")
    get_filename_component(stem "${path}" NAME_WLE)
    if(stem STREQUAL "")
      set(stem "${name}")
    endif()
    set(claimed "${stem}")
    set(n 0)
    while(claimed IN_LIST taken)
      math(EXPR n "${n} + 1")
      set(claimed "${stem}${n}")
    endwhile()
    list(APPEND taken "${claimed}")
    list(APPEND headers "${header_dir}/${claimed}${suffix}")
  endforeach()
  set(type_maps)
  set(type_map_options)
  foreach(map IN LISTS arg_TYPE_MAPS)
    get_filename_component(path "${map}" ABSOLUTE
      BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_source_file_property(generated "${path}" GENERATED)
    if(NOT EXISTS "${path}" AND NOT generated)
      message(FATAL_ERROR "${fn}: no type map '${map}' (${path})")
    endif()
    list(APPEND type_maps "${path}")
    list(APPEND type_map_options --type-map "${path}")
  endforeach()
  set(catalogs)
  set(catalog_options)
  foreach(catalog IN LISTS arg_CATALOGS)
    get_filename_component(path "${catalog}" ABSOLUTE
      BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_source_file_property(generated "${path}" GENERATED)
    if(NOT EXISTS "${path}" AND NOT generated)
      message(FATAL_ERROR "${fn}: no catalog '${catalog}' (${path})")
    endif()
    list(APPEND catalogs "${path}")
    list(APPEND catalog_options --catalog "${path}")
  endforeach()

  foreach(header IN LISTS arg_HEADERS)
    if(header MATCHES "/")
      message(FATAL_ERROR
        "${fn}: HEADERS takes file names, as zemro-skel writes them into "
        "one folder: '${header}'")
    endif()
    list(APPEND headers "${header_dir}/${header}")
  endforeach()
  list(REMOVE_DUPLICATES headers)

  # One make rule per call, for the calls on one target.
  get_property(runs TARGET ${target} PROPERTY _ZEMRO_CXX_GENERATE_RUNS)
  if(NOT runs)
    set(runs 0)
  endif()
  math(EXPR runs "${runs} + 1")
  set_property(TARGET ${target} PROPERTY _ZEMRO_CXX_GENERATE_RUNS ${runs})
  set(depfile_dir "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/zemro-skel")
  set(depfile "${depfile_dir}/${target}-${runs}.d")

  # Ninja and the Makefiles read the rule, so that a change to any document
  # the schemas include, import or redefine regenerates (Visual Studio and
  # Xcode from CMake 3.21); elsewhere only the named files are tracked.
  set(depfile_option)
  if(CMAKE_GENERATOR MATCHES "Ninja|Makefiles" OR
      (CMAKE_GENERATOR MATCHES "^(Visual Studio|Xcode)" AND
       CMAKE_VERSION VERSION_GREATER_EQUAL 3.21))
    set(depfile_option DEPFILE "${depfile}")
  endif()

  list(JOIN names " " shown)
  add_custom_command(OUTPUT ${headers}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${header_dir}" "${depfile_dir}"
    COMMAND zemro::skel --output-dir "${header_dir}" --depfile "${depfile}"
      ${catalog_options} ${arg_OPTIONS} ${type_map_options} ${schemas}
    COMMAND ${CMAKE_COMMAND} "-DDEPFILE=${depfile}"
      -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}" -- ${headers}
    DEPENDS ${schemas} ${catalogs} ${type_maps} ${arg_DEPENDS} zemro::skel
    ${depfile_option}
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    COMMENT "Generating the zemro-skel headers of ${shown} for ${target}"
    VERBATIM)

  target_sources(${target} PRIVATE ${headers})
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "UTILITY")
    set(scope PUBLIC)
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope}
      "$<BUILD_INTERFACE:${include_dir}>")
  endif()

  if(arg_OUT_VAR)
    set(${arg_OUT_VAR} ${headers} PARENT_SCOPE)
  endif()
endfunction()
