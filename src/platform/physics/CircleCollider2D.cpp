/*
 * Hands the sink a circle around the offset and gives the radius as the number whose change calls
 * for a rebuild.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/core/Reflect.h"

void CircleCollider2D::Reflect(Fields<CircleCollider2D>& f) {
    f.Base<Collider2D>();
    f("radius", &CircleCollider2D::radius).Range(0, 1e5);
}
REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::BuildShapes(ShapeSink& sink) const { sink.Circle(offset, radius); }

void CircleCollider2D::ShapeKey(std::vector<float>& key) const { key.push_back(radius); }
