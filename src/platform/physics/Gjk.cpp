#include "platform/physics/Gjk.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace Engine::Narrowphase {
namespace {

// A point of the Minkowski difference a - b with the two points it came from, so
// that the closest points on both shapes can be recovered at the end.
struct Vertex {
    Vec3d a{0.0};
    Vec3d b{0.0};
    Vec3d w{0.0};
};

struct Simplex {
    Vertex v[4];
    double weight[4]{};
    int count = 0;

    Vec3d Closest() const {
        Vec3d p{0.0};
        for (int i = 0; i < count; ++i)
            p += v[i].w * weight[i];
        return p;
    }
    void Keep(std::initializer_list<Vertex> vertices, std::initializer_list<double> weights) {
        count = 0;
        for (const Vertex& x : vertices)
            v[count++] = x;
        int i = 0;
        for (double w : weights)
            weight[i++] = w;
    }
};

Vertex Support(const WorldShape& a, const WorldShape& b, const Vec3d& offsetA,
               const Vec3d& direction) {
    Vertex x;
    x.a = a.CoreSupport(direction) + offsetA;
    x.b = b.CoreSupport(-direction);
    x.w = x.a - x.b;
    return x;
}

void SolveSegment(Simplex& s) {
    const Vertex A = s.v[0], B = s.v[1];
    const Vec3d ab = B.w - A.w;
    const double t = -glm::dot(A.w, ab);
    const double length2 = glm::dot(ab, ab);
    if (t <= 0 || length2 <= 0)
        s.Keep({A}, {1});
    else if (t >= length2)
        s.Keep({B}, {1});
    else
        s.Keep({A, B}, {1 - t / length2, t / length2});
}

// Closest point of a collinear (degenerate) triangle: the best of its edges.
void SolveFlatTriangle(Simplex& s) {
    const Vertex A = s.v[0], B = s.v[1], C = s.v[2];
    Simplex best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (auto [p, q] : {std::pair{A, B}, std::pair{B, C}, std::pair{A, C}}) {
        Simplex edge;
        edge.Keep({p, q}, {0, 0});
        SolveSegment(edge);
        const Vec3d c = edge.Closest();
        if (glm::dot(c, c) < bestDistance) {
            bestDistance = glm::dot(c, c);
            best = edge;
        }
    }
    s = best;
}

// Voronoi regions of the triangle as seen from the origin (after Ericson,
// Real-Time Collision Detection, 5.1.5).
void SolveTriangle(Simplex& s) {
    const Vertex A = s.v[0], B = s.v[1], C = s.v[2];
    const Vec3d a = A.w, b = B.w, c = C.w;
    const Vec3d ab = b - a, ac = c - a;
    const double d1 = glm::dot(ab, -a), d2 = glm::dot(ac, -a);
    if (d1 <= 0 && d2 <= 0) return s.Keep({A}, {1});
    const double d3 = glm::dot(ab, -b), d4 = glm::dot(ac, -b);
    if (d3 >= 0 && d4 <= d3) return s.Keep({B}, {1});
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        const double t = d1 / (d1 - d3);
        return s.Keep({A, B}, {1 - t, t});
    }
    const double d5 = glm::dot(ab, -c), d6 = glm::dot(ac, -c);
    if (d6 >= 0 && d5 <= d6) return s.Keep({C}, {1});
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        const double t = d2 / (d2 - d6);
        return s.Keep({A, C}, {1 - t, t});
    }
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
        const double t = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        return s.Keep({B, C}, {1 - t, t});
    }
    const double sum = va + vb + vc;
    if (sum <= 0) return SolveFlatTriangle(s);
    const double v = vb / sum, w = vc / sum;
    s.Keep({A, B, C}, {1 - v - w, v, w});
}

// The origin lies beyond the face (a, b, c) as seen from the fourth vertex d. A
// flat tetrahedron has no inside, so every face counts as facing the origin.
bool OriginBeyondFace(const Vec3d& a, const Vec3d& b, const Vec3d& c, const Vec3d& d) {
    const Vec3d n = glm::cross(b - a, c - a);
    const double sideOfOrigin = glm::dot(-a, n);
    const double sideOfD = glm::dot(d - a, n);
    if (std::abs(sideOfD) <= 1e-12 * glm::length(n) * glm::length(d - a)) return true;
    return sideOfOrigin * sideOfD < 0;
}

// False when the origin is inside the tetrahedron: the cores intersect.
bool SolveTetrahedron(Simplex& s) {
    static constexpr int faces[4][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 3, 1}, {1, 2, 3, 0}};
    Simplex best;
    double bestDistance = std::numeric_limits<double>::infinity();
    bool outside = false;
    for (const auto& f : faces) {
        if (!OriginBeyondFace(s.v[f[0]].w, s.v[f[1]].w, s.v[f[2]].w, s.v[f[3]].w)) continue;
        outside = true;
        Simplex face;
        face.Keep({s.v[f[0]], s.v[f[1]], s.v[f[2]]}, {0, 0, 0});
        SolveTriangle(face);
        const Vec3d c = face.Closest();
        if (glm::dot(c, c) < bestDistance) {
            bestDistance = glm::dot(c, c);
            best = face;
        }
    }
    if (outside) s = best;
    return outside;
}

bool Solve(Simplex& s) {
    switch (s.count) {
    case 2:
        SolveSegment(s);
        return true;
    case 3:
        SolveTriangle(s);
        return true;
    case 4:
        return SolveTetrahedron(s);
    default:
        return true;
    }
}

bool Contains(const Simplex& s, const Vec3d& w) {
    for (int i = 0; i < s.count; ++i)
        if (s.v[i].w == w) return true;
    return false;
}

} // namespace

GjkResult Distance(const WorldShape& a, const WorldShape& b, const Vec3d& offsetA) {
    constexpr int MaxIterations = 64;
    GjkResult result;
    Vec3d direction = a.center + offsetA - b.center;
    if (glm::dot(direction, direction) < 1e-24) direction = Vec3d(1, 0, 0);

    Simplex s;
    s.v[0] = Support(a, b, offsetA, -direction);
    s.weight[0] = 1;
    s.count = 1;
    Vec3d v = s.v[0].w;
    for (int iteration = 0; iteration < MaxIterations; ++iteration) {
        const double vv = glm::dot(v, v);
        if (vv <= 1e-26) {
            result.intersecting = true;
            break;
        }
        const Vertex w = Support(a, b, offsetA, -v);
        // The new point brings the lower bound no closer: v is the answer.
        if (vv - glm::dot(v, w.w) <= 1e-13 * vv || Contains(s, w.w)) break;
        const Simplex before = s;
        s.v[s.count] = w;
        s.weight[s.count] = 0;
        ++s.count;
        if (!Solve(s)) {
            result.intersecting = true;
            break;
        }
        const Vec3d next = s.Closest();
        // Rounding can stall the descent right at the answer; keep the better simplex.
        if (glm::dot(next, next) >= vv) {
            s = before;
            break;
        }
        v = next;
    }
    for (int i = 0; i < s.count; ++i) {
        result.pointA += s.v[i].a * s.weight[i];
        result.pointB += s.v[i].b * s.weight[i];
    }
    result.distance = result.intersecting ? 0.0 : glm::length(result.pointA - result.pointB);
    return result;
}

} // namespace Engine::Narrowphase
