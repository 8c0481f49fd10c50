# The home folders CTest gives the tests, each as a user's home would be:
#   cmake -D homes=DIR -D "tests=a;b" -D mode=make -P untouched_homes.cmake
# makes an empty one per test;
#   cmake -D homes=DIR -D mode=check -P untouched_homes.cmake
# fails, naming each file, when a test left anything in its.
if(mode STREQUAL "make")
    file(REMOVE_RECURSE "${homes}")
    foreach(test IN LISTS tests)
        file(MAKE_DIRECTORY "${homes}/${test}")
    endforeach()
elseif(mode STREQUAL "check")
    file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${homes}" "${homes}/*/*")
    if(left)
        list(SORT left)
        list(JOIN left "\n  " names)
        message(FATAL_ERROR
            "Tests wrote into the home folder they were given, as they would into "
            "the user's own:\n  ${names}")
    endif()
else()
    message(FATAL_ERROR "untouched_homes.cmake: mode must be make or check")
endif()
