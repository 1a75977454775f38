#pragma once

#include "tools/content/Raster.h"

namespace content {

/// Drawings packed onto one texture. Equal drawings share their pixels.
class Atlas {
public:
    struct Place {
        /// In the texture's pixels.
        platform::Rect source;
        /// The part of the drawing that this shows, in design units.
        platform::Rect kept;
    };

    /// The drawings must outlive the atlas.
    explicit Atlas(std::vector<const Drawing*> drawings);

    /// Adds a job for each drawing that `build` would have to render, so that one atlas can keep all threads busy.
    void addRenderingJobs(const Cache& cache, std::vector<Job>& jobs) const;
    /// Fills the fields below, from the cache if it can.
    void build(const Cache& cache);

    /// One for each drawing; none until it is built.
    std::vector<Place> places;
    platform::Vec2 size;
    Bytes png;

private:
    void pack(const Cache& cache);
    Bytes stored() const;
    bool restore(const Bytes& entry);

    std::vector<const Drawing*> _drawings;
    std::string _key;
};

}  // namespace content
