// The main of every test program. The framework's own help names neither the program nor what it tests, knows --help
// but not -h, and runs every test whatever else it is given, so that a mistyped flag goes unnoticed.
#include <gtest/gtest.h>

#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (const std::string_view argument = argv[i]; argument == "--help" || argument == "-h") {
            std::cout << TEST_PROGRAM << ": " << TEST_PURPOSE
                      << " ctest runs each test in a process of its own; these flags pick and shape a run:\n\n";
            char help[] = "--help";
            char* helpOnly[] = {argv[0], help, nullptr};
            int count = 2;
            testing::InitGoogleTest(&count, helpOnly); // prints its flags
            return 0;
        }
    // Takes out the flags that the framework knows, such as those that ctest and the test discovery pass.
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        std::cerr << TEST_PROGRAM << ": unknown argument " << argv[1] << "\nUsage: " << TEST_PROGRAM
                  << " [--gtest_FLAG...]; --help lists the flags.\n";
        return 2;
    }
    return RUN_ALL_TESTS();
}
