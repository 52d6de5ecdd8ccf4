# The binary data tables are generated from the text masters into the build tree, as part of
# the default build; the source tree only ever holds the text form.
file(GLOB longshot_table_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/tables/*.txt)
set(longshot_table_dir ${CMAKE_BINARY_DIR}/assets/tables)
set(longshot_table_bytes)
foreach(text ${longshot_table_texts})
  get_filename_component(name ${text} NAME_WE)
  set(bytes ${longshot_table_dir}/${name}.bytes)
  add_custom_command(
    OUTPUT ${bytes}
    COMMAND tablec ${longshot_table_dir} ${text}
    DEPENDS tablec ${text}
    COMMENT "Converting data table ${name}"
    VERBATIM)
  list(APPEND longshot_table_bytes ${bytes})
endforeach()
add_custom_target(longshot_tables ALL DEPENDS ${longshot_table_bytes})

add_subdirectory(contentgen)
