#include "Host/Services/LibraryLog.h"
#include "Host/LogLines.h"

#include <gmock/gmock.h>
#include <google/protobuf/stubs/logging.h>

namespace annals {
namespace {

using namespace testing;

TEST(LibraryLog, TheRecordLibrarysLinesGoToTheNewestRouteAndLeaveWithIt)
{
    Log outer;
    LogLines outerLines{outer};
    Log inner;
    LogLines innerLines{inner};
    {
        const LibraryLogRoute route(outer);
        GOOGLE_LOG(ERROR) << "String field 'a.b' contains invalid UTF-8 data";
        {
            const LibraryLogRoute nested(inner);
            GOOGLE_LOG(WARNING) << "second";
            GOOGLE_LOG(INFO) << "third";
        }
        GOOGLE_LOG(WARNING) << "fourth";
    }
    EXPECT_THAT(outerLines.takeComplaints(),
        ElementsAre("Protocol Buffers: String field 'a.b' contains invalid UTF-8 data", "Protocol Buffers: fourth"));
    EXPECT_THAT(innerLines.takeComplaints(), ElementsAre("Protocol Buffers: second"));
    EXPECT_THAT(innerLines.everything(), HasSubstr("Protocol Buffers: third"));
}

} // namespace
} // namespace annals
