// The track page's address: only a positive whole id on an http or https host makes one, so a
// record's text never changes where the browser goes.

#include "Tavo/tms/tracking/TrackPageUrl.h"

#include <gtest/gtest.h>

namespace
{

struct TrackUrlCase {
    const char* host;
    const char* id;
    const char* url; // empty: nothing opens
};

const TrackUrlCase kTrackUrlCases[] = {
    {"https://www.tavo56.com", "123", "https://www.tavo56.com/track/tracking.html?track_id=123"},
    {"http://10.0.0.5:8080/", "71001", "http://10.0.0.5:8080/track/tracking.html?track_id=71001"},
    {"https://www.tavo56.com", "", ""},
    {"https://www.tavo56.com", "0", ""},
    {"https://www.tavo56.com", "-5", ""},
    {"https://www.tavo56.com", "12&next=http://evil.example/", ""},
    {"https://www.tavo56.com", "12#top", ""},
    {"https://www.tavo56.com", "12 34", ""},
    {"https://www.tavo56.com", "../admin", ""},
    {"file:///etc/passwd", "123", ""},
    {"javascript:alert(1)//", "123", ""},
    {"", "123", ""},
    {"https://www.tavo56.com/?x=", "123", ""},
};

TEST(TrackPageUrl, OnlyAWholeIdOnAWebHostMakesAnAddress)
{
    for (const TrackUrlCase& c : kTrackUrlCases)
        EXPECT_EQ(BuildTrackPageUrl(c.host, c.id), CString(c.url)) << c.host << " " << c.id;
}

} // namespace
