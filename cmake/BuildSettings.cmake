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
build_setting(storeHost PLIMBOKI_STORE_HOST "" "The web host of the Android app store")
build_setting(deviceId PLIMBOKI_DEVICE_ID "5d1c0b7e94a3f2686e40c9d7b1a85f3302ce7b64"
              "The 40 hex digits that stand in for the device's id off Android")
build_setting(macTestKey PLIMBOKI_MAC_TEST_KEY "0123456789ABCDEF" "The master key of DesHelper::TestMac")

file(CONFIGURE OUTPUT BuildSettings.cpp CONTENT "#include \"core/BuildSettings.h\"\n\n@definitions@" @ONLY)
add_library(build_settings STATIC ${CMAKE_CURRENT_BINARY_DIR}/BuildSettings.cpp)
target_include_directories(build_settings PRIVATE ${PROJECT_SOURCE_DIR}/src)
