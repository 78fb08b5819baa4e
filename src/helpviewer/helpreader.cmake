# The help file reader: the viewer's own reading of help files, their bounds, the canonical HTML
# written from them, and the topics, keywords and words. Qt Core only, so that the fuzz build
# (fuzz/standalone) builds it too.
versifex_add_library(versifex_helpreader
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/canonicalhtml.cpp
        ${CMAKE_CURRENT_LIST_DIR}/canonicalhtml.h
        ${CMAKE_CURRENT_LIST_DIR}/controlescapes.cpp
        ${CMAKE_CURRENT_LIST_DIR}/controlescapes.h
        ${CMAKE_CURRENT_LIST_DIR}/filenames.cpp
        ${CMAKE_CURRENT_LIST_DIR}/filenames.h
        ${CMAKE_CURRENT_LIST_DIR}/helpbounds.cpp
        ${CMAKE_CURRENT_LIST_DIR}/helpbounds.h
        ${CMAKE_CURRENT_LIST_DIR}/helpdocument.cpp
        ${CMAKE_CURRENT_LIST_DIR}/helpdocument.h
        ${CMAKE_CURRENT_LIST_DIR}/helpfile.cpp
        ${CMAKE_CURRENT_LIST_DIR}/helpreader.cpp
        ${CMAKE_CURRENT_LIST_DIR}/helpreader.h
        ${CMAKE_CURRENT_LIST_DIR}/helptopics.cpp
        ${CMAKE_CURRENT_LIST_DIR}/helptopics.h
        ${CMAKE_CURRENT_LIST_DIR}/helptree.cpp
        ${CMAKE_CURRENT_LIST_DIR}/helptree.h
        ${CMAKE_CURRENT_LIST_DIR}/htmlentities.cpp
        ${CMAKE_CURRENT_LIST_DIR}/htmlentities.h
        ${CMAKE_CURRENT_LIST_DIR}/htmltokenizer.cpp
        ${CMAKE_CURRENT_LIST_DIR}/htmltokenizer.h
    LIBS Qt6::Core
)
