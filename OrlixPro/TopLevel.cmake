# The program's own top-level sources: start-up and the main window.
target_sources(orlix_ui PRIVATE
    StartUp.cpp StartUp.h
    MainView.cpp MainView.h MainView.ui
)
