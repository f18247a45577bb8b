// Shared by every sprite look: the vertex layout of the sprite batcher and the
// panel clipping (hard, soft-edged or masked by a texture), which only the
// CLIPPED variant carries.
uniform mat4 u_ViewProj;
#ifdef CLIPPED
uniform vec4 _ClipRect;
uniform vec2 _ClipSoftness;
uniform int _ClipMode; // 1: rectangle, 2: rectangle and mask
uniform sampler2D _ClipMask;
#endif

#ifdef VERTEX
in vec2 a_Position;
in vec2 a_Uv;
in vec4 a_Color;
out vec2 v_Uv;
out vec2 v_RawUv;
out vec4 v_Color;
out vec2 v_World;

void SpriteVertex(vec4 scaleOffset) {
    v_RawUv = a_Uv;
    v_Uv = a_Uv * scaleOffset.xy + scaleOffset.zw;
    v_Color = a_Color;
    v_World = a_Position;
    gl_Position = u_ViewProj * vec4(a_Position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec2 v_RawUv;
in vec4 v_Color;
in vec2 v_World;
out vec4 o_Color;

float ClipFactor() {
#ifndef CLIPPED
    return 1.0;
#else
    vec2 inside = min(v_World - _ClipRect.xy, _ClipRect.zw - v_World);
    if (_ClipMode == 2) {
        vec2 size = max(_ClipRect.zw - _ClipRect.xy, vec2(1e-4));
        float within = step(0.0, min(inside.x, inside.y));
        // Pictures keep their top row at v = 0, so v counts down from the top edge.
        vec2 uv = vec2(v_World.x - _ClipRect.x, _ClipRect.w - v_World.y) / size;
        return within * texture(_ClipMask, uv).a;
    }
    vec2 f = vec2(_ClipSoftness.x > 0.0 ? clamp(inside.x / _ClipSoftness.x, 0.0, 1.0) : step(0.0, inside.x),
                  _ClipSoftness.y > 0.0 ? clamp(inside.y / _ClipSoftness.y, 0.0, 1.0) : step(0.0, inside.y));
    return min(f.x, f.y);
#endif
}
#endif
