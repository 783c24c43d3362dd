# afx_string_table(<name> RC <strings.rc>... HEADER <resource.h>)
# An object library that gives the executable linking it the strings of the
# resource scripts' STRINGTABLEs: in the win tree the compiled resources
# themselves (read with LoadStringA), in the native tree a table generated
# from each script (see GenerateStringTable.cmake). Objects link only into the
# target that names the library directly, so each executable names it itself.
function(afx_string_table name)
  cmake_parse_arguments(ARG "" "HEADER" "RC" ${ARGN})
  get_filename_component(headerFile ${ARG_HEADER} ABSOLUTE)
  set(generator ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GenerateStringTable.cmake)
  set(rcFiles "")
  foreach(rc IN LISTS ARG_RC)
    get_filename_component(rcFile ${rc} ABSOLUTE)
    list(APPEND rcFiles ${rcFile})
  endforeach()
  if(VESTOLAR_WIN)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    set(content "#pragma code_page(1252)\n#include \"${headerFile}\"\n")
    foreach(rcFile IN LISTS rcFiles)
      string(APPEND content "#include \"${rcFile}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${script} CONTENT "${content}")
    # windres leaves no dependency file: name the included scripts here.
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${rcFiles};${headerFile}")
    add_library(${name} OBJECT ${script})
  else()
    set(sources "")
    foreach(rcFile IN LISTS rcFiles)
      get_filename_component(rcName ${rcFile} NAME_WE)
      set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}_${rcName}.cpp)
      add_custom_command(OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -DRC_FILE=${rcFile} -DHEADER_FILE=${headerFile}
                -DOUTPUT_FILE=${source} -P ${generator}
        DEPENDS ${rcFile} ${headerFile} ${generator}
        COMMENT "Generating the string table ${name} from ${rcName}.rc")
      list(APPEND sources ${source})
    endforeach()
    add_library(${name} OBJECT ${sources})
  endif()
  target_link_libraries(${name} PUBLIC afx)
endfunction()
