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
build_setting(storePublicKey PLIMBOKI_STORE_PUBLIC_KEY ""
              "The public key for the Android app store's download service, as Base64")
build_setting(deviceId PLIMBOKI_DEVICE_ID "5d1c0b7e94a3f2686e40c9d7b1a85f3302ce7b64"
              "The 40 hex digits that stand in for the device's id off Android")
build_setting(macTestKey PLIMBOKI_MAC_TEST_KEY "0123456789ABCDEF" "The master key of DesHelper::TestMac")

# An ad service without its ids is not started, unless the server's configuration brings them.
build_setting(adsAndroidApp PLIMBOKI_ADS_ANDROID_APP "" "The ad network's id of the Android app")
build_setting(adsAndroidBanner PLIMBOKI_ADS_ANDROID_BANNER "" "Its banner unit")
build_setting(adsAndroidInterstitial PLIMBOKI_ADS_ANDROID_INTERSTITIAL "" "Its interstitial unit")
build_setting(adsAndroidRewarded PLIMBOKI_ADS_ANDROID_REWARDED "" "Its rewarded unit")
build_setting(adsIosApp PLIMBOKI_ADS_IOS_APP "" "The ad network's id of the iOS app")
build_setting(adsIosBanner PLIMBOKI_ADS_IOS_BANNER "" "Its banner unit")
build_setting(adsIosInterstitial PLIMBOKI_ADS_IOS_INTERSTITIAL "" "Its interstitial unit")
build_setting(adsIosRewarded PLIMBOKI_ADS_IOS_REWARDED "" "Its rewarded unit")
build_setting(videoAdsAndroid PLIMBOKI_VIDEO_ADS_ANDROID "" "The video-ad service's id of the Android game")
build_setting(videoAdsIos PLIMBOKI_VIDEO_ADS_IOS "" "The video-ad service's id of the iOS game")

build_setting(analyticsKeyGooglePlay PLIMBOKI_ANALYTICS_KEY_GOOGLE_PLAY "PLACEHOLDERKEY000001"
              "The analytics key for that store")
build_setting(analyticsKeyApple PLIMBOKI_ANALYTICS_KEY_APPLE "PLACEHOLDERKEY000002"
              "The analytics key for that store")
build_setting(analyticsKeySamsung PLIMBOKI_ANALYTICS_KEY_SAMSUNG "PLACEHOLDERKEY000003"
              "The analytics key for that store")

file(CONFIGURE OUTPUT BuildSettings.cpp CONTENT "#include \"core/BuildSettings.h\"\n\n@definitions@" @ONLY)
add_library(build_settings STATIC ${CMAKE_CURRENT_BINARY_DIR}/BuildSettings.cpp)
target_include_directories(build_settings PRIVATE ${PROJECT_SOURCE_DIR}/src)
