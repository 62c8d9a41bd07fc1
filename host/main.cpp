// dravo: runs the client headless, playing the part of the phone.

#include <iostream>
#include <string>

#include "Host.h"
#include "HostOptions.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::cerr << "dravo: " << error << "\n" << HostOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << HostOptions::usage();
        return 0;
    }
    return Host::run(options);
}
