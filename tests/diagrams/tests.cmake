# Test files of this folder: headless and windows.
list(APPEND ZOLM_CORE_TESTS
)
list(APPEND ZOLM_UI_TESTS
)
