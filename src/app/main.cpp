#include <iostream>
#include <string_view>
#include <vector>

#include "app/run.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return app::Run(args, std::cout, std::cerr);
}
