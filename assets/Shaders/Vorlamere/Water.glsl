// The water look of a tile: two wave textures slide along their directions
// (`_MoveValue` and `_MoveValue2` are driven by the water movers from -1 to 1)
// and brighten the water colour where they show. `_MaskTex` is the tile
// picture's water region, laid over the quad like the picture itself and
// fixed while the waves slide: its grey level (or alpha) says how much water
// shows, so a mask of white shapes on transparent works as well as a grey
// picture.
#include "SpriteCommon.glsl"
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _SubTex;
uniform vec4 _SubTex_ST;
uniform sampler2D _MaskTex;
uniform vec4 _Color;
uniform vec4 _WaterColor;
uniform vec4 _MoveDirection;
uniform vec4 _MoveDirection2;
uniform float _MoveValue;
uniform float _MoveValue2;
uniform float _TextureVisibility;
uniform float _TextureVisibility2;
uniform float _Factor;
uniform float _WaterAlpha;

#ifdef VERTEX
void main() {
    SpriteVertex(_MainTex_ST);
}
#endif

#ifdef FRAGMENT
void main() {
    vec2 uv1 = v_Uv + _MoveDirection.xy * _MoveValue;
    vec2 uv2 = v_RawUv * _SubTex_ST.xy + _SubTex_ST.zw + _MoveDirection2.xy * _MoveValue2;
    float wave = texture(_MainTex, uv1).a * _TextureVisibility + texture(_SubTex, uv2).a * _TextureVisibility2;
    vec3 rgb = _WaterColor.rgb * (1.0 + wave * _Factor);
    vec4 mask = texture(_MaskTex, v_RawUv);
    vec4 c = vec4(rgb, _WaterColor.a * _WaterAlpha * mask.r * mask.a) * v_Color * _Color;
    c.a *= ClipFactor();
    o_Color = c;
}
#endif
