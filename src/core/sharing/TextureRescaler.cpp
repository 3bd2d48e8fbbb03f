/*
 * Copies a texture's pixels into a RescaleJob, fills the target buffer slice by slice and writes
 * it back after the threads have joined. The threads share the job by reference without a lock:
 * they only read the source and sizes, and each slice writes its own target rows. The texture
 * itself is touched by the calling thread alone.
 */
#include "core/sharing/TextureRescaler.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>
#include <thread>

#include "engine/log/Log.h"

namespace tunefall {
namespace {

using engine::Color;
using engine::lerp;  // per channel, t unclamped

struct RescaleJob {
    std::vector<Color> source;
    std::vector<Color> target;
    int sourceWidth = 0;
    int sourceHeight = 0;
    int targetWidth = 0;
    float ratioX = 0;
    float ratioY = 0;
    bool bilinear = false;
};

// Row and column stay integers: a float index loses whole pixels past 2^24.
void pointRows(RescaleJob& job, TextureRescaler::Slice slice) {
    for (int y = slice.firstRow; y < slice.endRow; ++y) {
        // Truncation picks the source row: going from 4 rows to 2 the ratio is 2, so targets 0 and
        // 1 read rows 0 and 2. The min catches a product that float rounding lifts to
        // sourceHeight.
        const int sourceRow = std::min(static_cast<int>(job.ratioY * static_cast<float>(y)), job.sourceHeight - 1);
        for (int x = 0; x < job.targetWidth; ++x) {
            const int sourceColumn = std::min(static_cast<int>(job.ratioX * static_cast<float>(x)), job.sourceWidth - 1);
            job.target[static_cast<std::size_t>(y) * job.targetWidth + x] =
                job.source[static_cast<std::size_t>(sourceRow) * job.sourceWidth + sourceColumn];
        }
    }
}

// Blends the four source pixels around each target position, first along x in both rows, then
// along y. A source column of 2.625 mixes columns 2 and 3 with weight 0.625 on column 3.
void bilinearRows(RescaleJob& job, TextureRescaler::Slice slice) {
    const auto at = [&job](int x, int y) {
        // A source one pixel wide has ratio 0, yet xFloor + 1 still asks for column 1, which the
        // clamp turns back into 0.
        return job.source[static_cast<std::size_t>(std::min(y, job.sourceHeight - 1)) * job.sourceWidth +
                          std::min(x, job.sourceWidth - 1)];
    };
    for (int y = slice.firstRow; y < slice.endRow; ++y) {
        const float sourceY = static_cast<float>(y) * job.ratioY;
        const int yFloor = static_cast<int>(std::floor(sourceY));
        for (int x = 0; x < job.targetWidth; ++x) {
            const float sourceX = static_cast<float>(x) * job.ratioX;
            const int xFloor = static_cast<int>(std::floor(sourceX));
            const float xLerp = sourceX - static_cast<float>(xFloor);
            const Color top = lerp(at(xFloor, yFloor), at(xFloor + 1, yFloor), xLerp);
            const Color bottom = lerp(at(xFloor, yFloor + 1), at(xFloor + 1, yFloor + 1), xLerp);
            job.target[static_cast<std::size_t>(y) * job.targetWidth + x] =
                lerp(top, bottom, sourceY - static_cast<float>(yFloor));
        }
    }
}

void runSlice(RescaleJob& job, TextureRescaler::Slice slice) {
    if (job.bilinear) {
        bilinearRows(job, slice);
    } else {
        pointRows(job, slice);
    }
}

bool acceptableSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= engine::Texture2D::kMaxDimension &&
           height <= engine::Texture2D::kMaxDimension;
}

}  // namespace

int TextureRescaler::WorkerCount(int newHeight) {
    // hardware_concurrency may return 0 when the count is unknown.
    const int processors = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return std::max(1, std::min(processors, newHeight));
}

std::vector<TextureRescaler::Slice> TextureRescaler::Slices(int newHeight, int workers) {
    // Keeps the division below from dividing by zero and gives each worker at least one row when
    // newHeight is 1 or more.
    workers = std::max(1, std::min(workers, newHeight));
    const int rows = newHeight / workers;
    std::vector<Slice> slices;
    // For 10 rows and 4 workers, rows is 2: the slices are 0-2, 2-4, 4-6 and, from the line after
    // the loop, 6-10.
    for (int i = 0; i < workers - 1; ++i) slices.push_back({rows * i, rows * (i + 1)});
    slices.push_back({rows * (workers - 1), newHeight});
    return slices;
}

bool TextureRescaler::Scale(engine::Texture2D& texture, int newWidth, int newHeight, bool bilinear) {
    return Scale(texture, newWidth, newHeight, bilinear, WorkerCount(newHeight));
}

bool TextureRescaler::Scale(engine::Texture2D& texture, int newWidth, int newHeight, bool bilinear, int workers) {
    // Checked before anything is allocated or divided, so the sizes used below are at least 1.
    if (!acceptableSize(newWidth, newHeight) || texture.width() < 1 || texture.height() < 1) {
        engine::Log::error("TextureRescaler: cannot scale a " + std::to_string(texture.width()) + "x" +
                           std::to_string(texture.height()) + " texture to " + std::to_string(newWidth) + "x" +
                           std::to_string(newHeight));
        return false;
    }
    RescaleJob job;
    job.source = texture.getPixels();
    job.target.resize(static_cast<std::size_t>(newWidth) * newHeight);
    job.sourceWidth = texture.width();
    job.sourceHeight = texture.height();
    job.targetWidth = newWidth;
    job.bilinear = bilinear;
    const float width = static_cast<float>(texture.width());
    const float height = static_cast<float>(texture.height());
    // Widening 4 columns to 8 gives a bilinear ratio of 3/8, so the last target column reads 2.625
    // and its right neighbour is still column 3. The point ratio is 4/8, and the last column reads
    // 3.5, cut to 3.
    job.ratioX = bilinear ? (width - 1) / static_cast<float>(newWidth) : width / static_cast<float>(newWidth);
    job.ratioY = bilinear ? (height - 1) / static_cast<float>(newHeight) : height / static_cast<float>(newHeight);

    const std::vector<Slice> slices = Slices(newHeight, workers);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i + 1 < slices.size(); ++i) {
        try {
            // std::thread copies its arguments; std::ref makes the slices fill this job's target
            // instead of a copy's.
            threads.emplace_back(runSlice, std::ref(job), slices[i]);
        } catch (const std::system_error&) {
            runSlice(job, slices[i]);  // no thread to spare: this one does the slice
        }
    }
    runSlice(job, slices.back());
    // The job lives on this stack frame and its target is read next, so the threads must have
    // finished here. Destroying an unjoined thread would also end the program.
    for (std::thread& thread : threads) thread.join();

    // The target holds newWidth * newHeight pixels, so the texture takes its new size first.
    texture.resize(newWidth, newHeight);
    texture.setPixels(job.target);
    return true;
}

}  // namespace tunefall
