# layer(NAME FOLDER uses...) makes the sources below FOLDER one library, brevik_NAME.
# The target `layers` links each library whole against only what it uses, so a call that runs upward fails there.
add_custom_target(layers)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty_main.cpp CONTENT "int main() {}\n")

function(layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(brevik_${name} INTERFACE)
    target_link_libraries(brevik_${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(brevik_${name} STATIC ${sources})
  target_include_directories(brevik_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(brevik_${name} PUBLIC ${ARGN})

  add_executable(layer_${name} EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/empty_main.cpp)
  target_link_libraries(layer_${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,brevik_${name}>")
  set_target_properties(layer_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers.d)
  add_dependencies(layers layer_${name})
endfunction()
