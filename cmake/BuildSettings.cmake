# The values of `BuildSettings` (src/core/BuildSettings.h). They go into one generated source, so that changing
# one recompiles nothing else.
set(definitions "")
function(build_setting member variable default help)
  set(${variable} "${default}" CACHE STRING "${help}")
  string(APPEND definitions
         "constinit const std::string_view BuildSettings::${member} = R\"value(${${variable}})value\";\n")
  set(definitions "${definitions}" PARENT_SCOPE)
endfunction()

build_setting(server PLIMBOKI_SERVER "" "The maker's web server; without one, nothing leaves the machine")

file(CONFIGURE OUTPUT BuildSettings.cpp CONTENT "#include \"core/BuildSettings.h\"\n\n@definitions@" @ONLY)
add_library(build_settings STATIC ${CMAKE_CURRENT_BINARY_DIR}/BuildSettings.cpp)
target_include_directories(build_settings PRIVATE ${PROJECT_SOURCE_DIR}/src)
