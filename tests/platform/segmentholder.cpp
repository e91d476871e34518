// A second process around the single-instance segment, for the tests:
//   segmentholder hold          becomes the owner, prints "created" (or the
//                               create result), then answers each "take" line
//                               on stdin with the taken text; ends at EOF.
//   segmentholder crash <text>  becomes the owner, has <text> handed over and
//                               dies by SIGKILL, leaving a stale segment with
//                               an unread hand-over behind.
#include "platform/singleinstancesegment.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    using lumera::SingleInstanceSegment;
    const std::string mode = argc > 1 ? argv[1] : "";
    SingleInstanceSegment segment;
    const SingleInstanceSegment::CreateResult created = segment.create();
    if (created != SingleInstanceSegment::CreateResult::Created) {
        std::cout << (created == SingleInstanceSegment::CreateResult::AlreadyRunning ? "running" : "failed")
                  << std::endl;
        return 2;
    }
    if (mode == "crash" && argc > 2) {
        SingleInstanceSegment writer;
        if (writer.handOver(QString::fromLocal8Bit(argv[2])) !=
            SingleInstanceSegment::HandOverResult::Delivered)
            return 3;
        std::raise(SIGKILL);
    }
    if (mode != "hold")
        return 1;
    std::cout << "created" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "take")
            std::cout << segment.take().toStdString() << std::endl;
    }
    return 0;
}
