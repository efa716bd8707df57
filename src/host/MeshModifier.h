#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Math.h"

namespace host {

struct Vertex {
    Vec2 position;  // canvas pixels, y down
    Color color;
};

// The vertices the platform is about to draw for the node's image or text; a modifier may read
// them all and rewrite single ones (a colour gradient does).
class VertexStream {
public:
    explicit VertexStream(std::vector<Vertex>& vertices) : m_vertices(vertices) {}
    int Count() const { return static_cast<int>(m_vertices.size()); }
    const Vertex& Get(int i) const { return m_vertices[static_cast<size_t>(i)]; }
    void Set(int i, const Vertex& v) { m_vertices[static_cast<size_t>(i)] = v; }

private:
    std::vector<Vertex>& m_vertices;
};

class MeshModifier : public Component {
public:
    virtual void ModifyMesh(VertexStream& stream) = 0;
};

}  // namespace host
